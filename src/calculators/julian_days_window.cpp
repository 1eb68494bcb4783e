/*
 * Runs the dialog that turns a Julian day and a modified Julian day into dates and a calendar date
 * into both day numbers. The three rows are independent: editing one does not change another, and
 * all are worked out together by Button1Click. The constructor places the controls, lets FitToFont
 * widen them, fills in today's date and calculates once, so the window opens with results.
 */
#include "calculators/julian_days_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/calculator_controls.h"
#include "calculators/julian_days.h"
#include "common/text_numbers.h"
#include "core/calendar.h"
#include "dialogs/message_dialog.h"

#include <QStringList>

#include <algorithm>

TForm12::TForm12(QWidget* parent, const QDate& today) : QDialog(parent) {
  setObjectName(QStringLiteral("Form12"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Юлианские дни"));
  setFixedSize(390, 184);
  QLabel* label1 = PlaceLabel(this, QStringLiteral("Label1"), QStringLiteral("Юлианская дата:"), 8, 12, 186);
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QString(), 194, 8, 76);
  Label7 = PlaceLabel(this, QStringLiteral("Label7"), QString(), 274, 12, 116);
  QLabel* label2 = PlaceLabel(this, QStringLiteral("Label2"), QStringLiteral("Модифицированная юлианская дата:"), 8, 40, 186);
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QString(), 194, 36, 76);
  Label8 = PlaceLabel(this, QStringLiteral("Label8"), QString(), 274, 40, 116);
  PlaceLabel(this, QStringLiteral("Label3"), QStringLiteral("Год:"), 8, 72, 40);
  Edit3 = PlaceEdit(this, QStringLiteral("Edit3"), QString(), 8, 88, 48);
  PlaceLabel(this, QStringLiteral("Label4"), QStringLiteral("Месяц:"), 64, 72, 48);
  Edit4 = PlaceEdit(this, QStringLiteral("Edit4"), QString(), 64, 88, 40);
  PlaceLabel(this, QStringLiteral("Label5"), QStringLiteral("Число:"), 112, 72, 48);
  Edit5 = PlaceEdit(this, QStringLiteral("Edit5"), QString(), 112, 88, 40);
  QLabel* label6 = PlaceLabel(this, QStringLiteral("Label6"), QStringLiteral("Часы (в дробном виде):"), 160, 72, 120);
  Edit6 = PlaceEdit(this, QStringLiteral("Edit6"), QString(), 160, 88, 106);
  Label9 = PlaceLabel(this, QStringLiteral("Label9"), QString(), 274, 80, 116, 34);
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("Вычислить"), 150, 140, 90);
  Button1->setDefault(true);
  // Has to follow the creation of all the controls, since it measures their captions and moves
  // them from their design positions.
  FitToFont(label1, label2, label6);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  // All three rows start from the same moment, so their first results agree with each other.
  TLocalDateTime midnight;
  midnight.Year = today.year();
  midnight.Month = today.month();
  midnight.Day = today.day();
  const double jd = JulianDayFromLocal(0, midnight);
  Edit1->setText(FloatToText(jd));
  Edit2->setText(FloatToText(jd - kMjdOffset));
  Edit3->setText(QString::number(today.year()));
  Edit4->setText(QString::number(today.month()));
  Edit5->setText(QString::number(today.day()));
  Edit6->setText(QStringLiteral("0"));
  Button1Click();
}

// The design's positions were measured in a narrower font: the right-hand
// column moves past the widest caption, the date texts and the hours caption
// get the widths they need, and the window grows to hold them.
void TForm12::FitToFont(QLabel* label1, QLabel* label2, QLabel* label6) {
  const QFontMetrics fm(font());
  const int captions = std::max(fm.horizontalAdvance(label1->text()), fm.horizontalAdvance(label2->text())) + 8;
  // The column moves only to the right: with captions 220 pixels wide and the edit at 194 the
  // shift is 8 + 220 - 194 = 34, and with narrow captions it is 0.
  const int shift = std::max(0, 8 + captions - Edit1->x());
  // The sample text stands for a full date and time, so a label of this width does not cut one
  // off.
  const int dateWidth = fm.horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + 8;
  for (QLabel* l : {label1, label2}) l->setFixedWidth(captions);
  for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2)}) w->move(w->x() + shift, w->y());
  for (QLabel* l : {Label7, Label8}) {
    l->move(l->x() + shift, l->y());
    l->setFixedWidth(std::max(l->width(), dateWidth));
  }
  const int hoursWidth = std::max(Edit6->width(), fm.horizontalAdvance(label6->text()) + 4);
  label6->setFixedWidth(hoursWidth);
  Edit6->setFixedWidth(hoursWidth);
  // This label follows the hours field rather than the shifted column, because the lower row
  // widens by its own caption.
  Label9->move(Edit6->x() + hoursWidth + 8, Label9->y());
  Label9->setFixedWidth(std::max(Label9->width(), dateWidth));
  // Either label may reach further right, depending on the font. The window takes the larger
  // extent plus a margin of 8 and does not get narrower than its design.
  const int right = std::max(Label7->x() + Label7->width(), Label9->x() + Label9->width()) + 8;
  const int width = std::max(this->width(), right);
  setFixedSize(width, height());
  // Centred on the new width; at the design width of 390 this gives (390 - 90) / 2 = 150, the
  // position it was created with.
  Button1->move((width - Button1->width()) / 2, Button1->y());
}

void TForm12::Button1Click() {
  // Each row on its own; a refused row shows no result, and the messages of
  // all refused rows come in one box.
  QStringList faults;
  // Offset is what turns the field's number into a Julian day: 0 for the first row, kMjdOffset for
  // the second. The range is checked on the Julian day and the date made from the modified one. In
  // the second row 51544.5 is checked as 2451545 and shown as 01.01.2000 12:00:00.
  const auto calendarRow = [&](QLineEdit* edit, const QString& name, double offset, QLabel* label) {
    // Cleared before anything can fail, so a refused row does not keep its former date.
    label->clear();
    double value = 0;
    QString fault;
    if (!ReadFieldQuietly(edit, name, value, fault)) {
      if (!fault.isEmpty()) faults << fault;
      return;
    }
    fault = JulianDayFault(name, value + offset);
    if (!fault.isEmpty()) {
      faults << fault;
      return;
    }
    label->setText(CalendarTextOfMjd(value + offset - kMjdOffset));
  };
  calendarRow(Edit1, QStringLiteral("Юлианская дата"), 0, Label7);
  calendarRow(Edit2, QStringLiteral("Модифицированная юлианская дата"), kMjdOffset, Label8);

  Label9->clear();
  double hours = 0;
  QString fault;
  if (!ReadFieldQuietly(Edit6, QStringLiteral("Часы (в дробном виде)"), hours, fault)) {
    if (!fault.isEmpty()) faults << fault;
  } else {
    // The numbers stay 64 bits wide until CalendarDateFault has accepted them; only then can the
    // casts to int below lose nothing.
    const std::int64_t year = ReadInteger(Edit3->text()), month = ReadInteger(Edit4->text()),
                       day = ReadInteger(Edit5->text());
    fault = CalendarDateFault(year, month, day, hours);
    if (!fault.isEmpty()) {
      faults << fault;
    } else {
      const double mjd = MjdOfCalendarHours(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                                            hours);
      QString text = JulianDaysText(mjd);
      // The text has Windows line ends, and the label needs only the newline to show two lines.
      text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      Label9->setText(text);
    }
  }
  if (!faults.isEmpty()) ShowError(windowTitle(), faults.join(QStringLiteral("\r\n")));
}
