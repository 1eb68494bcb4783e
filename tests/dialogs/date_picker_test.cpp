#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include "common/text_formats.h"
#include "dialogs/date_picker.h"
#include "modal_driver.h"

namespace {

// Each test gets its own per-user store, so that no holiday calendar of the
// machine leaks in.
class DatePicker : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_store.path());
  }
  static void SetHolidays(int year, const char* name, const QString& value) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kalendar"), QString::number(year));
    s.setValue(QString::fromLatin1(name), value);
    s.sync();
  }
  // Colour of a day's cell away from its number.
  static QColor CellColour(const TDatePicker& p, int day) {
    return p.CalendarPicture().pixelColor(p.CellCentre(day) + QPoint(9, 9));
  }
  QTemporaryDir m_store;
};

TDatePicker* Picker(QWidget* w) { return dynamic_cast<TDatePicker*>(w); }

qint64 DateValue(int y, int m, int d) { return QDate(1899, 12, 30).daysTo(QDate(y, m, d)); }

TEST_F(DatePicker, MonthAndYearButtonsWrapIntoTheNeighbouringYears) {
  TDatePicker p(2023, 1, 15, 0, false, false, {});
  const struct {
    int button;
    int year, month;
  } steps[] = {{3, 2022, 12}, {4, 2023, 1}, {4, 2023, 2}, {1, 2013, 2}, {6, 2023, 2}, {2, 2022, 2}, {5, 2023, 2}};
  for (const auto& s : steps) {
    p.findChild<QPushButton*>(QStringLiteral("Button%1").arg(s.button))->click();
    EXPECT_EQ(p.DisplayedYear(), s.year) << s.button;
    EXPECT_EQ(p.DisplayedMonth(), s.month) << s.button;
  }
  EXPECT_EQ(p.findChild<QPushButton*>(QStringLiteral("Button1"))->toolTip(), QStringLiteral("Назад на 10 лет"));
  // Stepping does not change the selected date.
  EXPECT_EQ(p.SelectedMonth(), 1);
  EXPECT_EQ(p.SelectedDay(), 15);
}

TEST_F(DatePicker, CellsGiveTheirDaysAndEmptyCellsNothing) {
  // December 2024 begins on a Sunday and has 31 days: six week rows.
  EXPECT_EQ(DayOfCell(2, 6, 7, 31), 1);
  EXPECT_EQ(DayOfCell(7, 1, 7, 31), 31);
  EXPECT_EQ(DayOfCell(7, 2, 7, 31), 0);
  EXPECT_EQ(DayOfCell(1, 3, 7, 31), 0);
  EXPECT_EQ(DayOfCell(3, 7, 7, 31), 0);
  TDatePicker p(2024, 12, 5, 0, false, false, {});
  EXPECT_EQ(p.CellCentre(31).y() / 30, 7);
  EXPECT_EQ(p.CellCentre(1).x() / 30, 6);

  TDatePicker april(2024, 4, 10, 0, false, false, {});
  april.PickAt(april.CellCentre(31));  // the cell after 30 April
  EXPECT_EQ(april.SelectedDay(), 10);
  april.PickAt(april.CellCentre(22));
  EXPECT_EQ(april.SelectedDay(), 22);
  EXPECT_EQ(CellColour(april, 22), QColor(0x00, 0xFF, 0x00));
}

TEST_F(DatePicker, WeekendsWithoutAHolidayCalendar) {
  TDatePicker p(2024, 5, 1, 0, false, false, {});
  p.PickAt(QPoint(-1, -1));
  for (int day = 2; day <= 31; ++day) {
    const int weekday = QDate(2024, 5, day).dayOfWeek();
    EXPECT_EQ(CellColour(p, day), weekday >= 6 ? QColor(0xFF, 0x66, 0xFF) : QColor(0xFF, 0xFF, 0xFF)) << day;
  }
  // The title row names the month and the year.
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Выберите дату!"));
}

TEST_F(DatePicker, DayCategoriesOverrideInOrder) {
  const THolidayMonth h = ParseHolidayMonth(3, QString(), QStringLiteral("8.3|1.5"), QStringLiteral("7.3"),
                                            QStringLiteral("11.3|12.3"), QStringLiteral("12.3|2.3"));
  EXPECT_TRUE(h.holidays.contains(8));
  EXPECT_FALSE(h.holidays.contains(1));  // 1 May is another month
  const qint64 v = DateValue(2024, 3, 12);
  // Both an additional working day and an additional day off: a day off.
  EXPECT_EQ(DayCategory(h, 12, 2, v, false, false), TDayCategory::DayOff);
  // A Saturday made a working day.
  EXPECT_EQ(DayCategory(h, 2, 6, v, false, false), TDayCategory::Plain);
  // A holiday that is also the selected date keeps the holiday colour.
  EXPECT_EQ(DayCategory(h, 8, 5, v, true, false), TDayCategory::Holiday);
  EXPECT_EQ(DayCategory(h, 8, 5, v, true, true), TDayCategory::Hovered);
  EXPECT_EQ(DayCategory(h, 13, 3, v, false, true), TDayCategory::Hovered);
  EXPECT_EQ(DayCategoryColour(TDayCategory::Holiday), QColor(0xFF, 0, 0));
  // A list ends at its first empty item.
  EXPECT_FALSE(ParseHolidayMonth(3, QString(), QStringLiteral("8.3||9.3"), {}, {}, {}).holidays.contains(9));
}

TEST_F(DatePicker, WeeklyDaysOffChangeFromTheirFirstDay) {
  const qint64 from = DateValue(2024, 3, 15);
  SetHolidays(2024, "Vyhodnye", QString::number(from) + QStringLiteral(":7"));
  SetHolidays(2024, "Prazdniki", QStringLiteral("8.3"));
  SetHolidays(2024, "Sokraschennye", QStringLiteral("7.3"));
  TDatePicker p(2024, 3, 1, 0, false, false, {});
  const QColor dayOff(0xFF, 0x66, 0xFF), plain(0xFF, 0xFF, 0xFF);
  EXPECT_EQ(CellColour(p, 9), dayOff);   // Saturday before the change
  EXPECT_EQ(CellColour(p, 16), plain);   // Saturday after it
  EXPECT_EQ(CellColour(p, 17), dayOff);  // Sunday stays off
  EXPECT_EQ(CellColour(p, 8), QColor(0xFF, 0, 0));
  // The shortened day's corner mark.
  const QPoint corner = p.CellCentre(7) + QPoint(12, -12);
  EXPECT_EQ(p.CalendarPicture().pixelColor(corner), dayOff);
  // A rule that begins after the month has no effect on it.
  SetHolidays(2024, "Vyhodnye", QString::number(DateValue(2024, 4, 1)) + QStringLiteral(":1"));
  TDatePicker q(2024, 3, 1, 0, false, false, {});
  EXPECT_EQ(CellColour(q, 16), dayOff);
  EXPECT_EQ(CellColour(q, 4), plain);  // a Monday
}

TEST_F(DatePicker, SimpleFormKeepsTheTimeOfDay) {
  WhenModal([](QWidget* w) {
    TDatePicker* p = Picker(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(w->findChild<QLineEdit*>(), nullptr);
    p->PickAt(p->CellCentre(20));
    Click(w, QStringLiteral("OKButton"));
  });
  const QDateTime given(QDate(2023, 5, 10), QTime(13, 45, 10));
  EXPECT_EQ(PickDate(given), QDateTime(QDate(2023, 5, 20), QTime(13, 45, 10)));
  WhenModal([](QWidget* w) { Click(w, QStringLiteral("OKButton")); });
  EXPECT_EQ(PickDate(given), given);
}

TEST_F(DatePicker, ImpossibleDatesAndTimesAreRefused) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"31.02.2023 10:00:00", "Неправильно записана дата!"},
               {"28.02.2023 25:00:00", "Неправильно записано время!"}};
  for (const auto& c : cases) {
    QString message;
    bool stayed = false;
    WhenModal([&](QWidget* w) {
      auto* field = w->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
      field->setText(QString::fromUtf8(c.text));
      AcceptNextMessage(&message, w);
      Click(w, QStringLiteral("OKButton"));
      stayed = w->isVisible();
      field->setText(QStringLiteral("28.02.2023 10:00:00"));
      Click(w, QStringLiteral("OKButton"));
    });
    int y = 2023, m = 2, d = 1;
    double f = 0.25;
    EXPECT_TRUE(PickDateFull(y, m, d, f, true, false, {}));
    EXPECT_EQ(message, QString::fromUtf8(c.message));
    EXPECT_TRUE(stayed) << c.text;
    EXPECT_EQ(d, 28);
    EXPECT_NEAR(f, 10.0 / 24, 1e-12);
  }
}

TEST_F(DatePicker, FullFormReadsTheFieldAndTheJulianDay) {
  // An untouched dialog gives the moment back exactly.
  WhenModal([](QWidget* w) { Click(w, QStringLiteral("OKButton")); });
  const double jd = 2460000.123456789;
  EXPECT_EQ(PickJulianDay(jd, {}), jd);

  // A typed date moves the calendar to it.
  WhenModal([](QWidget* w) {
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    field->selectAll();
    TypeText(field, QStringLiteral("04071976120000"));
    EXPECT_EQ(Picker(w)->DisplayedYear(), 1976);
    EXPECT_EQ(Picker(w)->DisplayedMonth(), 7);
    Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_NEAR(PickJulianDay(jd, {}), JulianDayFromCalendar(1976, 7, 4, 0.5), 1e-9);

  // The check box writes the Julian day; a Julian day typed in is taken.
  QString shown;
  WhenModal([&](QWidget* w) {
    auto* box = w->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    box->setChecked(true);
    shown = field->text();
    field->clear();
    TypeText(field, QStringLiteral("2451546"));
    Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_NEAR(PickJulianDay(2451545.25, {}), 2451546, 1e-6);
  EXPECT_EQ(shown, FloatToText(2451545.25));
}

}  // namespace
