// Small helpers the calculator windows build their controls with: widgets
// at fixed places (the windows keep the layout of their design), named so
// that tests and readers find them.
#pragma once

#include <QString>
#include <QStringList>

class QButtonGroup;
class QColor;
class QDateTime;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

QLabel* PlaceLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                   int height = 16);
QLineEdit* PlaceEdit(QWidget* parent, const QString& name, const QString& text, int left, int top, int width);
QPushButton* PlaceButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                         int height = 25);
// A titled group of radio buttons stacked (columns 1) or side by side; the
// first item is checked.  The buttons are named <name>_<index>.
QGroupBox* PlaceRadioGroup(QWidget* parent, const QString& name, const QString& title, const QStringList& items,
                           int left, int top, int width, int height, int columns, QButtonGroup*& group);
// The checked index of a radio group.
int CheckedIndex(const QButtonGroup* group);
void SetCheckedIndex(QButtonGroup* group, int index);
// The label style of the value lines: blue 13-pixel "Lucida Console".
void UseValueFont(QLabel* label, const QColor& colour);

// The date-and-time field of the coordinate calculators: "dd.mm.yyyy
// hh:nn:ss" read as UT, its Julian day written as a plain real; false for a
// text that is no date and time.
bool JulianDayOfDateTimeText(const QString& text, double& jd);
// The mask of that field and its text for a moment.
QString DateTimeEditMask();
QString DateTimeFieldText(const QDateTime& local);
// The label under the Julian-day edit: the date with time and weekday and
// " (по Всемирному времени)".
QString JulianDayLabelText(double jd);

// A number typed into a calculator's field, read with ReadRealEntry: false
// when the entry is refused, after the reader's message or, for a text
// without digits, the message naming the field (shown with ShowError, the
// caption the window's title).  A calculation with a refused entry shows no
// result.
bool ReadField(const QLineEdit* edit, const QString& name, double& value);
// The same without a message of its own for a text without digits (for the
// windows that recompute at every key and write the refusal in place of the
// result): fault receives the message for a text without digits, and stays
// empty after the reader's own message.
bool ReadFieldQuietly(const QLineEdit* edit, const QString& name, double& value, QString& fault);
// "Число в поле \"<name>\" не прочитано!": the result's place after the
// reader's message.
QString UnreadNumberMessage(const QString& name);

// The windows' own font: 8 points, as their layout was designed for.
void UseDesignFont(QWidget* window);
