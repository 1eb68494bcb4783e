// The text pieces all reports share: centred headings, numeric cells, the
// zone, time and header texts, and the event cells of a rise and set row.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "c_locale.h"
#include "calc_test_support.h"
#include "calculations/coordinates_report.h"
#include "calculations/event_cells.h"
#include "calculations/report_format.h"
#include "core/astro_constants.h"

namespace {


TEST(CenterText, CentresPadsAndIndents) {
  EXPECT_EQ(CenterText(QStringLiteral("Дата"), 0, 10), QStringLiteral("   Дата   "));
  EXPECT_EQ(CenterText(QStringLiteral("Дата"), 0, 13), QStringLiteral("    Дата     "));
  EXPECT_EQ(CenterText(QStringLiteral("X"), 2, 4), QStringLiteral("   X  "));
  EXPECT_EQ(CenterText(QStringLiteral("Дата и время"), 0, 19), QStringLiteral("   Дата и время    "));
  EXPECT_EQ(CenterText(QStringLiteral("Дата и время"), 0, 22), QStringLiteral("     Дата и время     "));
  // Longer than the width: neither cut nor padded, only indented.
  EXPECT_EQ(CenterText(QStringLiteral("Расстояние"), 1, 4), QStringLiteral(" Расстояние"));
}

TEST(ColumnNumber, FixedAndExponentFormsAndTheCarry) {
  struct {
    int intDigits, decimals;
    std::uint8_t carryIn;
    bool brackets;
    const char16_t* unit;
    double x;
    const char16_t* text;
    std::uint8_t carryOut;
  } const kCases[] = {
      // Trailing zeros of the fraction turn into blanks.
      {2, 4, 0, false, u"а.е.", 1.5, u" 1,5    а.е.", 0},
      {2, 4, 0, false, u"", 1.25, u" 1,25  ", 0},
      // An all-zero fraction loses its separator too.
      {1, 4, 0, false, u"", 0.0, u"0     ", 0},
      {2, 0, 0, false, u"", 12.0, u" 12", 0},
      // Tiny values in exponent form, wider than nominal: the excess is carried.
      {2, 4, 0, false, u"", 0.00005, u"5,0000E-005", 4},
      {1, 2, 0, false, u"", -0.00001234, u"-1,23E-005", 6},
      // A carry from the cell before narrows the padding.
      {2, 4, 3, false, u"", 1.5, u"1,5   ", 3},
      // Brackets make the cell two wider than nominal.
      {1, 3, 0, true, u"рад", 0.25, u"(0,25  рад)", 2},
      {10, 3, 0, false, u"км", 384400.5, u"    384400,5   км", 0},
      {1, 2, 0, false, u"", -2.25, u"-2,25", 1},
  };
  // The same cells whatever the C library's locale (a Russian one writes
  // "1,5" for printf's "%f", where the trailing zeros were looked for after a '.').
  for (const char* locale : nocturnia_test::kCLocales) {
    const nocturnia_test::TCLocale scope(locale);
    ASSERT_TRUE(scope.ok());
    for (const auto& c : kCases) {
      std::uint8_t carry = c.carryIn;
      EXPECT_EQ(ColumnNumber(c.intDigits, c.decimals, carry, c.brackets, QString::fromUtf16(c.unit), c.x),
                QString::fromUtf16(c.text))
          << c.x << " under " << locale;
      EXPECT_EQ(carry, c.carryOut) << c.x << " under " << locale;
    }
  }
}

TEST(ReportTexts, ZoneTimeAndHeaderLines) {
  EXPECT_EQ(TimeZoneText(3), QStringLiteral("+ 3"));
  EXPECT_EQ(TimeZoneText(-5.5), QStringLiteral("- 5,5"));
  EXPECT_EQ(TimeZoneText(0), QStringLiteral("+ 0"));
  EXPECT_EQ(TimeZoneText(-3), QStringLiteral("- 3"));
  EXPECT_EQ(LocalTimeLine(0), QStringLiteral("Информация дана по местному времени (UT + 0 ч.)"));
  EXPECT_EQ(LocalTimeLine(-3), QStringLiteral("Информация дана по местному времени (UT - 3 ч.)"));
  EXPECT_EQ(ObjectLine(QStringLiteral("Луна")), QStringLiteral("Объект небесного тела: Луна"));

  EXPECT_EQ(DayTimeText(0), QStringLiteral("00:00:00"));
  EXPECT_EQ(DayTimeText(0.5 + 0.9994 / 86400), QStringLiteral("12:00:00"));
  EXPECT_EQ(DayTimeText(0.31824), QStringLiteral("07:38:15"));
  EXPECT_EQ(DayTimeText(1.25), QStringLiteral("06:00:00"));  // a day or more wraps round

  // 2451545.0 is 1 January 2000, 12:00, a Saturday.
  EXPECT_EQ(ReportDateTimeText(2451545.0, true, false), QStringLiteral("01.01.2000 12:00:00"));
  EXPECT_EQ(ReportDateTimeText(2451545.0, true, true), QStringLiteral("01.01.2000 12:00:00 сб"));
  EXPECT_EQ(ReportDateTimeText(2451545.0, true, true).size(), DateTimeColumnWidth(true));
  EXPECT_EQ(CoordinatesMomentLine(2451545.0, false, 3),
            QStringLiteral("Координаты даны на 01.01.2000 12:00:00 (UT + 3 ч.)"));
  EXPECT_EQ(JulianDayLines(2451545.25), (QStringList{QStringLiteral("Юлианская дата: 2451545,25"),
                                                      QStringLiteral("Модифицированная юлианская дата: 51544,75")}));
}

TEST(ReportTexts, AngleForms) {
  EXPECT_EQ(AltitudeText(5.052 * kRadPerDeg), QStringLiteral("+ 5°03'07\""));
  EXPECT_EQ(AltitudeText(-68.072 * kRadPerDeg), QStringLiteral("-68°04'19\""));
  EXPECT_EQ(AltitudeText(0), QStringLiteral("+ 0°00'00\""));
  // Right ascension 6 h in the hour form with two hour digits.
  EXPECT_EQ(HourFormText(std::numbers::pi / 2), QStringLiteral("06h00'00,00\""));
  EXPECT_EQ(HourFormText(std::numbers::pi / 2, true), QStringLiteral("+06h00'00,00\""));
  EXPECT_EQ(DegreeFormText(123.5 * kRadPerDeg), QStringLiteral("+123°30'00,00\""));
  EXPECT_EQ(DegreeFormText(-1.25 * kRadPerDeg), QStringLiteral("-1°15'00,00\""));
}

TDailyEvents Day(double rise, double transit, double set, double lower) {
  TDailyEvents e;
  e.Rise = rise;
  e.UpperTransit = transit;
  e.Set = set;
  e.LowerTransit = lower;
  e.UpperTransitAlt = 30 * kRadPerDeg;
  e.LowerTransitAlt = -50 * kRadPerDeg;
  e.MaxTime = transit;
  e.MaxAlt = 30 * kRadPerDeg;
  e.MinTime = lower;
  e.MinAlt = -50 * kRadPerDeg;
  return e;
}

TEST(EventCells, RowLayoutAndDuration) {
  const QString row = EventCells(etmCulmination, 12, Day(0.25, 0.5, 0.75, 0.0));
  EXPECT_EQ(row, QStringLiteral("06:00:00  12:00:00 (+30°00'00\")  18:00:00  00:00:00 (-50°00'00\")  12:00:00"));
  // Greatest/least-altitude mode changes only the second and fourth columns.
  TDailyEvents e = Day(0.25, 0.5, 0.75, 0.0);
  e.MaxTime = 0.52;
  e.MinTime = -2;
  const QString dash = QString(10, u' ') + u'-' + QString(10, u' ');
  EXPECT_EQ(EventCells(etmMaxMin, 12, e),
            QStringLiteral("06:00:00  12:28:48 (+30°00'00\")  18:00:00  ") + dash + QStringLiteral("  12:00:00"));
  // Missing rise: "-" in eight characters, the duration is the set time.
  EXPECT_EQ(EventCells(etmCulmination, 12, Day(-2, 0.5, 0.75, -2)),
            QStringLiteral("   -      12:00:00 (+30°00'00\")  18:00:00  ") + dash + QStringLiteral("  18:00:00"));
  // A set before the rise: set + (1 - rise).
  EXPECT_EQ(VisibleDuration(Day(0.75, 0.9, 0.25, 0.4)), 0.5);
  EXPECT_TRUE(EventCells(etmCulmination, 12, Day(0.75, 0.9, 0.25, 0.4)).endsWith(QStringLiteral("  12:00:00")));
  // Only a rise: the rest of the day.
  EXPECT_DOUBLE_EQ(VisibleDuration(Day(0.75, -2, 2, -2)), 0.25);
}

TEST(EventCells, AllDayAboveOrBelowContinuesOnTheNextLine) {
  const QString above = EventCells(etmCulmination, 12, Day(2, 0.5, 2, 0.0));
  EXPECT_TRUE(above.endsWith(QStringLiteral("24:00:00\r\n            (постоянно видимо, не заходит)")));
  const QString below = EventCells(etmCulmination, 10, Day(-2, 0.5, -2, 0.0));
  EXPECT_TRUE(below.endsWith(QStringLiteral("00:00:00\r\n          (постоянно не видимо, не восходит)")));
}

TEST(EventCells, SecondEventsOfTheDay) {
  TDailyEvents e = Day(0.1, 0.4, 0.3, -2);
  e.Set2 = 0.98;
  EXPECT_TRUE(EventCells(etmCulmination, 12, e)
                  .endsWith(QStringLiteral("\r\n            В течение суток произошло ещё событие: заход - 23:31:12")));
  // On an already continued row the extra events follow after a comma.
  e = Day(2, 0.5, 2, 0.0);
  e.UpperTransit2 = 0.75;
  e.UpperTransit2Alt = 10 * kRadPerDeg;
  e.LowerTransit2 = 0.9;
  e.LowerTransit2Alt = -1 * kRadPerDeg;
  EXPECT_TRUE(EventCells(etmCulmination, 12, e)
                  .endsWith(QStringLiteral("(постоянно видимо, не заходит), верх. кульминация - 18:00:00 "
                                           "(+10°00'00\"), ниж. кульминация - 21:36:00 (- 1°00'00\")")));
  // The other mode names its own second events.
  e = Day(0.2, 0.5, 0.8, 0.0);
  e.Rise2 = 0.9;
  e.MaxTime2 = 0.6;
  e.MaxAlt2 = 20 * kRadPerDeg;
  e.MinTime2 = 0.7;
  e.MinAlt2 = 5 * kRadPerDeg;
  e.UpperTransit2 = 0.61;  // not shown in this mode
  EXPECT_TRUE(EventCells(etmMaxMin, 12, e)
                  .endsWith(QStringLiteral("\r\n            В течение суток произошло ещё событие: восход - 21:36:00, "
                                           "максимальная высота - 14:24:00 (+20°00'00\"), минимальная высота - "
                                           "16:48:00 (+ 5°00'00\")")));
}

}  // namespace
