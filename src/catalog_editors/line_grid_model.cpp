#include "catalog_editors/line_grid_model.h"

#include <algorithm>

TLineGridModel::TLineGridModel(QStringList headers, TCellText cellText, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_cellText(std::move(cellText)) {}

void TLineGridModel::SetLines(const QStringList& lines) {
  beginResetModel();
  m_lines = lines;
  endResetModel();
}

int TLineGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(std::max<qsizetype>(1, m_lines.size()));
}

int TLineGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TLineGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || index.row() >= m_lines.size()) return QVariant();
  return m_cellText(m_lines[index.row()], index.column());
}

QVariant TLineGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_headers.size()) return QVariant();
  return m_headers[section];
}
