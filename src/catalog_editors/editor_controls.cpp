#include "catalog_editors/editor_controls.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, int left, int top, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(left, top, width, 21);
  return edit;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, top, width, 25);
  button->setAutoDefault(false);
  return button;
}

int CaptionWidth(QWidget* parent, const QString& text) { return QFontMetrics(parent->font()).horizontalAdvance(text); }

void SetUpGrid(QTableView* grid, std::initializer_list<int> widths, std::initializer_list<const char16_t*> widest) {
  QFont small = grid->font();
  small.setPointSizeF(8);
  grid->setFont(small);
  grid->horizontalHeader()->setFont(small);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(16);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setHighlightSections(false);
  const QFontMetrics metrics(small);
  const auto* text = widest.begin();
  int c = 0;
  for (int width : widths) {
    int need = metrics.horizontalAdvance(grid->model()->headerData(c, Qt::Horizontal).toString()) + 10;
    if (text != widest.end()) {
      need = std::max(need, metrics.horizontalAdvance(QString::fromUtf16(*text)) + 8);
      ++text;
    }
    grid->setColumnWidth(c++, std::max(width, need));
  }
}
