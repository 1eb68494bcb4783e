// The Julian-day calculator's calendar over its whole range, 01.01.-9999 to
// 31.12.9999, against conversions made independently of the program's:
//  - every single day of the range is walked with the calendar's own rules
//    (Julian leap years up to 4 October 1582, then 15 October 1582 and the
//    Gregorian rules), written here, and its Julian day must be the one of
//    Meeus's formula ("Astronomical Algorithms", 2nd ed., ch. 7, written
//    here with the integer part taken as floor, which keeps it valid before
//    JD 0) and one more than the day before's;
//  - the Gregorian days are also checked against ERFA (eraCal2jd, eraJd2cal
//    of liberfa), which counts the proleptic Gregorian calendar;
//  - each day goes back to its date through the calculator's conversion
//    (core and text formats alike), at several times of the day.
#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <cstdint>

#include "calculators/julian_days.h"
#include "common/text_dates.h"
#include "core/calendar.h"

namespace {

struct TDay {
  std::int64_t Year;
  int Month, Day;
};

bool Gregorian(const TDay& d) {
  return d.Year > 1582 || (d.Year == 1582 && (d.Month > 10 || (d.Month == 10 && d.Day >= 15)));
}

int DaysIn(std::int64_t year, int month, bool gregorian) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kDays[month - 1];
  const bool leap = gregorian ? (year % 4 == 0 && year % 100 != 0) || year % 400 == 0
                              : ((year % 4) + 4) % 4 == 0;
  return leap ? 29 : 28;
}

TDay Next(TDay d) {
  if (d.Year == 1582 && d.Month == 10 && d.Day == 4) return {1582, 10, 15};
  if (d.Day < DaysIn(d.Year, d.Month, Gregorian(d))) return {d.Year, d.Month, d.Day + 1};
  if (d.Month < 12) return {d.Year, d.Month + 1, 1};
  return {d.Year + 1, 1, 1};
}

// Meeus, ch. 7: the Julian day of 0 h of a date.
double MeeusJd(const TDay& d) {
  double y = static_cast<double>(d.Year), m = d.Month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  double b = 0;
  if (Gregorian(d)) {
    const double a = std::floor(y / 100);
    b = 2 - a + std::floor(a / 4);
  }
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d.Day + b - 1524.5;
}

TEST(CalendarRange, EveryDayOfTheRangeAgainstMeeusAndErfa) {
  TDay d{kCalendarFirstYear, 1, 1};
  ASSERT_EQ(MeeusJd(d), CalendarFirstJd());
  double previous = MeeusJd(d) - 1;
  long long days = 0, erfaDays = 0, faults = 0;
  const double fractions[] = {0.0, 0.25, 0.5, 0.999};
  while (d.Year <= kCalendarLastYear) {
    const double jd = MeeusJd(d);
    const double mjd = MjdFromCalendar(static_cast<int>(d.Year), d.Month, d.Day, 0, 0, 0);
    bool ok = jd == previous + 1 && mjd + kMjdOffset == jd && JulianDayFault(QStringLiteral("JD"), jd).isEmpty();
    const double f = fractions[days % 4];
    const TCalendarTime c = CalendarFromMjd(mjd + f);
    ok = ok && c.Year == d.Year && c.Month == d.Month && c.Day == d.Day && std::fabs(c.Hour - 24 * f) < 1e-6;
    const TCalendarDate t = CalendarFromJulianDay(jd + f);
    ok = ok && t.Year == d.Year && t.Month == d.Month && t.Day == d.Day && std::fabs(t.DayFraction - f) < 1e-9;
    if (Gregorian(d)) {
      double djm0 = 0, djm = 0;
      ok = ok && eraCal2jd(static_cast<int>(d.Year), d.Month, d.Day, &djm0, &djm) == 0 && djm0 == 2400000.5 &&
           djm == mjd;
      int iy = 0, im = 0, id = 0;
      double fd = 0;
      ok = ok && eraJd2cal(jd, f, &iy, &im, &id, &fd) == 0 && iy == d.Year && im == d.Month && id == d.Day;
      ++erfaDays;
    }
    if (!ok && ++faults <= 10)
      ADD_FAILURE() << "date " << d.Day << "." << d.Month << "." << d.Year << " JD " << jd << " (program: MJD "
                    << mjd << ", back " << c.Day << "." << c.Month << "." << c.Year << " " << c.Hour << " h)";
    previous = jd;
    d = Next(d);
    ++days;
  }
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(previous + 1, CalendarEndJd());
  // 19999 years of the Julian calendar up to 1582 and the Gregorian after,
  // less the ten days of the reform.
  EXPECT_EQ(days, static_cast<long long>(CalendarEndJd() - CalendarFirstJd()));
  EXPECT_GT(erfaDays, 3000000);
}

// The moments the issue found wrong, and the ends of the range, as the
// calculator writes them.
TEST(CalendarRange, TextsOfNegativeAndEdgeJulianDays) {
  const struct {
    double jd;
    const char* text;
  } kRows[] = {
      {0, "01.01.-4712 12:00:00"},
      {-1, "31.12.-4713 12:00:00"},
      {-0.5, "01.01.-4712 00:00:00"},
      {-100000, "20.03.-4986 12:00:00"},  // Meeus, ch. 7, after 69 Julian cycles of 1461 days
      {2451545, "01.01.2000 12:00:00"},
      {2299160.5, "15.10.1582 00:00:00"},
      {2299159.5, "04.10.1582 00:00:00"},
  };
  for (const auto& r : kRows) {
    EXPECT_TRUE(JulianDayFault(QStringLiteral("JD"), r.jd).isEmpty());
    EXPECT_EQ(CalendarTextOfMjd(r.jd - kMjdOffset), QString::fromLatin1(r.text)) << r.jd;
  }
  EXPECT_EQ(CalendarTextOfMjd(CalendarFirstJd() - kMjdOffset), QStringLiteral("01.01.-9999 00:00:00"));
  EXPECT_EQ(CalendarTextOfMjd(CalendarEndJd() - 1.5 / 86400 - kMjdOffset), QStringLiteral("31.12.9999 23:59:58"));
  EXPECT_FALSE(JulianDayFault(QStringLiteral("JD"), CalendarEndJd()).isEmpty());
  EXPECT_FALSE(JulianDayFault(QStringLiteral("JD"), std::nextafter(CalendarFirstJd(), -1e300)).isEmpty());
  for (double jd : {1e12, 1e15, 1e308, -1e308, -1e7})
    EXPECT_EQ(JulianDayFault(QStringLiteral("Юлианская дата"), jd),
              QStringLiteral("Значение \"Юлианская дата\" должно быть не меньше -1931076,5 и меньше 5373484,5: "
                             "календарь программы охватывает даты от 01.01.-9999 до 31.12.9999!"))
        << jd;
}

}  // namespace
