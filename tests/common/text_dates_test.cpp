#include "common/text_dates.h"

#include "text_test_support.h"

#include <cmath>

namespace {

class DateTexts : public TextFormsTest {};

struct CalendarCase {
  int year, month;
  double day;  // with the fraction of the day
  double jd;
};

// Meeus, "Astronomical Algorithms", 2nd ed., ch. 7 (examples 7.a, 7.b and
// the table of Julian days), plus the epoch of the modified Julian day.
const CalendarCase kMeeus[] = {
    {2000, 1, 1.5, 2451545.0},   {1999, 1, 1.0, 2451179.5},   {1987, 1, 27.0, 2446822.5},
    {1987, 6, 19.5, 2446966.0},  {1988, 1, 27.0, 2447187.5},  {1988, 6, 19.5, 2447332.0},
    {1900, 1, 1.0, 2415020.5},   {1600, 1, 1.0, 2305447.5},   {1600, 12, 31.0, 2305812.5},
    {837, 4, 10.3, 2026871.8},   {-123, 12, 31.0, 1676496.5}, {-122, 1, 1.0, 1676497.5},
    {-1000, 7, 12.5, 1356001.0}, {-1000, 2, 29.0, 1355866.5}, {-1001, 8, 17.9, 1355671.4},
    {-4712, 1, 1.5, 0.0},        {1957, 10, 4.81, 2436116.31}, {333, 1, 27.5, 1842713.0},
    {1858, 11, 17.0, 2400000.5}, {1582, 10, 4.0, 2299159.5},  {1582, 10, 15.0, 2299160.5},
};

TEST_F(DateTexts, JulianDayOfPublishedDates) {
  for (const CalendarCase& c : kMeeus) {
    const int day = static_cast<int>(std::floor(c.day));
    EXPECT_NEAR(JulianDayFromCalendar(c.year, c.month, day, c.day - day), c.jd, 1e-9)
        << c.year << '-' << c.month << '-' << c.day;
    const TCalendarDate back = CalendarFromJulianDay(c.jd);
    EXPECT_EQ(back.Year, c.year) << c.jd;
    EXPECT_EQ(back.Month, c.month) << c.jd;
    EXPECT_EQ(back.Day, day) << c.jd;
    EXPECT_NEAR(back.DayFraction, c.day - day, 1e-9) << c.jd;
  }
}

TEST_F(DateTexts, JulianDayOfJ2000) {
  EXPECT_EQ(JulianDayFromCalendar(2000, 1, 1, 0.5), 2451545.0);
  const TCalendarDate c = CalendarFromJulianDay(2451545.0);
  EXPECT_EQ(c.Year, 2000);
  EXPECT_EQ(c.Month, 1);
  EXPECT_EQ(c.Day, 1);
  EXPECT_EQ(c.DayFraction, 0.5);
}

bool IsJulianLeap(int y) { return ((y % 4) + 4) % 4 == 0; }
bool IsGregorianLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int LastDay(int y, int m, bool gregorian) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && (gregorian ? IsGregorianLeap(y) : IsJulianLeap(y))) return 29;
  return kDays[m - 1];
}

// Every day from about 7000 BC to AD 6200: each date follows the previous one
// in the Julian calendar up to 4 October 1582 and in the Gregorian calendar
// from the next day, 15 October 1582, and reads back to the same Julian day.
TEST_F(DateTexts, CalendarRoundTripOverEveryDayAcrossTheReform) {
  TCalendarDate prev = CalendarFromJulianDay(-800000.5);
  int failures = 0;
  for (long k = -800000; k <= 4000000 && failures < 10; ++k) {
    const double midnight = static_cast<double>(k) + 0.5;
    const TCalendarDate c = CalendarFromJulianDay(midnight);
    bool ok = c.DayFraction == 0.0 && JulianDayFromCalendar(c.Year, c.Month, c.Day, 0) == midnight;
    const bool gregorian = c.Year > 1582 || (c.Year == 1582 && (c.Month > 10 || (c.Month == 10 && c.Day >= 15)));
    if (c.Year == 1582 && c.Month == 10 && c.Day == 15) {
      ok = ok && prev.Year == 1582 && prev.Month == 10 && prev.Day == 4;
    } else if (c.Day > 1) {
      ok = ok && prev.Year == c.Year && prev.Month == c.Month && prev.Day == c.Day - 1;
    } else if (c.Month > 1) {
      ok = ok && prev.Year == c.Year && prev.Month == c.Month - 1 &&
           prev.Day == LastDay(prev.Year, prev.Month, gregorian);
    } else {
      ok = ok && prev.Year == c.Year - 1 && prev.Month == 12 && prev.Day == 31;
    }
    if (k > -800000 && !ok) {
      ++failures;
      ADD_FAILURE() << "JD " << midnight << " -> " << c.Year << '-' << c.Month << '-' << c.Day
                    << " after " << prev.Year << '-' << prev.Month << '-' << prev.Day;
    }
    prev = c;
  }
}

TEST_F(DateTexts, DayFractionSurvivesTheRoundTrip) {
  const double fractions[] = {0.0, 0.25, 0.5, 0.999};
  for (const double base : {-1000.5, 2299159.5, 2299160.5, 2451544.5, 2460000.5})
    for (const double f : fractions) {
      const TCalendarDate c = CalendarFromJulianDay(base + f);
      EXPECT_NEAR(c.DayFraction, f, 1e-9);
      EXPECT_NEAR(JulianDayFromCalendar(c.Year, c.Month, c.Day, c.DayFraction), base + f, 1e-9);
    }
}

TEST_F(DateTexts, JulianDateText) {
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    const QLocale l;
    auto day = [&l](int qtDay) { return l.dayName(qtDay, QLocale::ShortFormat); };
    struct Case {
      double jd;
      QString label;
      bool withTime, withWeekday;
      QString text;
    };
    const Case cases[] = {
        {2451545.0, QString(), true, true, QStringLiteral("01.01.2000 12:00:00 ") + day(6)},  // Saturday
        {2451545.0, QString(), false, false, QStringLiteral("01.01.2000")},
        {2451545.0, QStringLiteral("UT"), true, false, QStringLiteral("01.01.2000 UT 12:00:00")},
        {2451545.0, QStringLiteral("г."), false, true, QStringLiteral("01.01.2000 г. ") + day(6)},
        {2451545.25, QString(), true, false, QStringLiteral("01.01.2000 18:00:00")},
        // Weekdays across the calendar reform: Thursday 4, Friday 15 October 1582.
        {2299160.0, QString(), false, true, QStringLiteral("04.10.1582 ") + day(4)},
        {2299161.0, QString(), false, true, QStringLiteral("15.10.1582 ") + day(5)},
        // 1 January of AD 1 (Julian) was a Saturday; 31 December 9999 a Friday.
        {1721424.0, QString(), false, true, QStringLiteral("01.01.0001 ") + day(6)},
        {5373484.0, QString(), false, true, QStringLiteral("31.12.9999 ") + day(5)},
        // No weekday outside the years 1 to 9999.
        {1721423.0, QString(), false, true, QStringLiteral("31.12.0000 --")},
        {5373485.0, QString(), true, true, QStringLiteral("01.01.10000 12:00:00 --")},
        {0.0, QString(), true, false, QStringLiteral("01.01.-4712 12:00:00")},
        // Seconds are cut, not rounded, after rounding to milliseconds.
        {2451545.0 + 0.6 / 86400, QString(), true, false, QStringLiteral("01.01.2000 12:00:00")},
        {2451545.0 + 59.9996 / 86400, QString(), true, false, QStringLiteral("01.01.2000 12:01:00")},
        // A hair before midnight is the midnight of the next date.
        {2451545.5 - 1e-9, QString(), true, true, QStringLiteral("02.01.2000 00:00:00 ") + day(7)},
        {2451545.5 - 1e-9, QString(), false, false, QStringLiteral("01.01.2000")},
        {2299160.5 - 1e-9, QString(), true, false, QStringLiteral("15.10.1582 00:00:00")},
    };
    for (const Case& c : cases)
      EXPECT_EQ(JulianDateText(c.jd, c.label, c.withTime, c.withWeekday), c.text)
          << c.text.toStdString();
  }
}

TEST_F(DateTexts, ParseDateText) {
  struct Case {
    const char* text;
    bool valid;
    int y, m, d;
  };
  const Case cases[] = {
      {"01.01.2000", true, 2000, 1, 1},   {"1.1.2000", true, 2000, 1, 1},
      {" 1.01.2000", true, 2000, 1, 1},   {"29.02.2000", true, 2000, 2, 29},
      {"29.02.1900", false, 0, 0, 0},     {"29.02.1500", true, 1500, 2, 29},  // Julian leap year
      {"31.04.2023", false, 0, 0, 0},     {"04.10.1582", true, 1582, 10, 4},
      {"05.10.1582", false, 0, 0, 0},     {"14.10.1582", false, 0, 0, 0},
      {"15.10.1582", true, 1582, 10, 15}, {"00.01.2000", false, 0, 0, 0},
      {"01.13.2000", false, 0, 0, 0},     {"01.00.2000", false, 0, 0, 0},
      {"01.01.0000", false, 0, 0, 0},     {"01.01.0001", true, 1, 1, 1},
      {"31.12.9999", true, 9999, 12, 31}, {"01.01.10000", false, 0, 0, 0},
      {".01.2000", false, 0, 0, 0},       {"01.2000", false, 0, 0, 0},
      {"01..2000", false, 0, 0, 0},       {"", false, 0, 0, 0},
      {"  .  .    ", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TParsedDate r = ParseDateText(QString::fromUtf8(c.text));
    EXPECT_EQ(r.Valid, c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(r.Year, c.y) << c.text;
      EXPECT_EQ(r.Month, c.m) << c.text;
      EXPECT_EQ(r.Day, c.d) << c.text;
    }
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(DateTexts, ParseTimeText) {
  struct Case {
    const char* text;
    bool valid;
    int h, m, s;
  };
  const Case cases[] = {
      {"12:34:56", true, 12, 34, 56}, {"00:00:00", true, 0, 0, 0},   {"23:59:59", true, 23, 59, 59},
      {"1:2:3", true, 1, 2, 3},       {"12:34:567", true, 12, 34, 56},  // two seconds digits only
      {"24:00:00", false, 0, 0, 0},   {"12:60:00", false, 0, 0, 0},  {"12:00:60", false, 0, 0, 0},
      {"12:34", false, 0, 0, 0},      {":12:34", false, 0, 0, 0},    {"", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TParsedTime r = ParseTimeText(QString::fromUtf8(c.text));
    EXPECT_EQ(r.Valid, c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(r.Hour, c.h) << c.text;
      EXPECT_EQ(r.Minute, c.m) << c.text;
      EXPECT_EQ(r.Second, c.s) << c.text;
      EXPECT_DOUBLE_EQ(r.DayFraction, (c.h * 3600 + c.m * 60 + c.s) / 86400.0) << c.text;
    }
  }
}

TEST_F(DateTexts, ParseDateTimeText) {
  const TParsedDateTime noon = ParseDateTimeText(QStringLiteral("01.01.2000 12:00:00"));
  ASSERT_TRUE(noon.Valid);
  EXPECT_EQ(JulianDayFromCalendar(noon.Year, noon.Month, noon.Day, noon.DayFraction), 2451545.0);
  EXPECT_EQ(noon.Hour, 12);

  const TParsedDateTime t = ParseDateTimeText(QStringLiteral("04.10.1957 19:26:24"));
  ASSERT_TRUE(t.Valid);
  EXPECT_NEAR(JulianDayFromCalendar(t.Year, t.Month, t.Day, t.DayFraction), 2436116.31, 1e-9);

  for (const char* bad : {"01.01.2000", "31.02.2000 12:00:00", "01.01.2000 25:00:00",
                          "01.01.2000T12:00:00", " 01.01.2000 12:00:00", ""}) {
    const TParsedDateTime r = ParseDateTimeText(QString::fromUtf8(bad));
    EXPECT_FALSE(r.Valid) << bad;
    EXPECT_EQ(r.DayFraction, 0.0) << bad;
  }
}

}  // namespace
