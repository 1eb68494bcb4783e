// The editors' grids: one row per line of a list, with a blank row when the
// list is empty, and the cells made from the line only when they are drawn
// (the star catalogue has thousands of lines, refilled after every change).
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class TLineGridModel : public QAbstractTableModel {
 public:
  using TCellText = std::function<QString(const QString& line, int column)>;
  TLineGridModel(QStringList headers, TCellText cellText, QObject* parent = nullptr);

  void SetLines(const QStringList& lines);
  qsizetype LineCount() const { return m_lines.size(); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList m_headers;
  TCellText m_cellText;
  QStringList m_lines;
};
