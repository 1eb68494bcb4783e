#include "calculators/julian_days_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/calculator_controls.h"
#include "calculators/julian_days.h"
#include "common/text_numbers.h"
#include "core/calendar.h"

TForm12::TForm12(QWidget* parent, const QDate& today) : QDialog(parent) {
  setObjectName(QStringLiteral("Form12"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Юлианские дни"));
  setFixedSize(390, 184);
  PlaceLabel(this, QStringLiteral("Label1"), QStringLiteral("Юлианская дата:"), 8, 12, 186);
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QString(), 194, 8, 76);
  Label7 = PlaceLabel(this, QStringLiteral("Label7"), QString(), 274, 12, 116);
  PlaceLabel(this, QStringLiteral("Label2"), QStringLiteral("Модифицированная юлианская дата:"), 8, 40, 186);
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QString(), 194, 36, 76);
  Label8 = PlaceLabel(this, QStringLiteral("Label8"), QString(), 274, 40, 116);
  PlaceLabel(this, QStringLiteral("Label3"), QStringLiteral("Год:"), 8, 72, 40);
  Edit3 = PlaceEdit(this, QStringLiteral("Edit3"), QString(), 8, 88, 48);
  PlaceLabel(this, QStringLiteral("Label4"), QStringLiteral("Месяц:"), 64, 72, 48);
  Edit4 = PlaceEdit(this, QStringLiteral("Edit4"), QString(), 64, 88, 40);
  PlaceLabel(this, QStringLiteral("Label5"), QStringLiteral("Число:"), 112, 72, 48);
  Edit5 = PlaceEdit(this, QStringLiteral("Edit5"), QString(), 112, 88, 40);
  PlaceLabel(this, QStringLiteral("Label6"), QStringLiteral("Часы (в дробном виде):"), 160, 72, 120);
  Edit6 = PlaceEdit(this, QStringLiteral("Edit6"), QString(), 160, 88, 106);
  Label9 = PlaceLabel(this, QStringLiteral("Label9"), QString(), 274, 80, 116, 34);
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("Вычислить"), 150, 140, 90);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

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

void TForm12::Button1Click() {
  Label7->setText(CalendarTextOfMjd(ReadReal(Edit1->text()) - kMjdOffset));
  Label8->setText(CalendarTextOfMjd(ReadReal(Edit2->text())));
  const double mjd = MjdOfCalendarHours(static_cast<int>(ReadInteger(Edit3->text())),
                                        static_cast<int>(ReadInteger(Edit4->text())),
                                        static_cast<int>(ReadInteger(Edit5->text())), ReadReal(Edit6->text()));
  QString text = JulianDaysText(mjd);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Label9->setText(text);
}
