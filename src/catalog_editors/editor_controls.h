// Controls of the catalogue editors, placed by hand in pixels like the rest
// of the program's windows.
#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top);
QLineEdit* AddEdit(QWidget* parent, const char* name, int left, int top, int width);
QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width);
// The width a caption above a field takes.
int CaptionWidth(QWidget* parent, const QString& text);

// A read-only grid of whole rows with a header row and no row numbers, rows
// 16 px high in a small font.  Each column gets its given width, or more if
// its header or `widest` (the widest text it shows, may be empty) needs it.
void SetUpGrid(QTableView* grid, std::initializer_list<int> widths, std::initializer_list<const char16_t*> widest);
