/*
 * Pins the time and angle helpers to known values: published reference dates and sidereal times,
 * hand-checked fractions and round trips. Dates become Modified Julian Dates (MJD, the Julian Day
 * minus 2400000.5), and these in turn feed the sidereal time, so an error in the calendar part
 * would shift sky positions too. Many cases sit where rounding, sign or integer range could break
 * a result: tiny negatives, huge doubles, NaN and the 1582 calendar change. The tests share no
 * state and can run in any order.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/scalar_math.h"
#include "core/sidereal_time.h"
#include "test_helpers.h"

TEST(ScalarMath, FloorFracModulo) {
  EXPECT_EQ(FloorInt(2.7), 2);
  EXPECT_EQ(FloorInt(-2.3), -3);
  EXPECT_EQ(FloorInt(-2.0), -2);
  // Saturation matters because converting a double outside the int range is undefined behaviour in
  // C++.
  EXPECT_EQ(FloorInt(1e300), INT_MAX);
  EXPECT_EQ(FloorInt(-1e300), INT_MIN);
  EXPECT_DOUBLE_EQ(FracPart(-0.25), 0.75);
  EXPECT_DOUBLE_EQ(FracPart(3.5), 0.5);
  // A tiny negative number would round to exactly 1.
  EXPECT_EQ(FracPart(-1e-20), 0.0);
  EXPECT_LT(FracPart(-1e-17), 1.0);
  // Large arguments keep working (no integer overflow on the way).
  EXPECT_DOUBLE_EQ(FracPart(1e10 + 0.5), 0.5);
  EXPECT_DOUBLE_EQ(Modulo(-30.0, 360.0), 330.0);
  EXPECT_NEAR(Modulo(725.0, 360.0), 5.0, 1e-12);
  // Doubles near 86400 are about 1.5e-11 apart, so adding the modulus to -1e-14 would round to
  // 86400 itself; the result must stay below the modulus.
  EXPECT_LT(Modulo(-1e-14, 86400.0), 86400.0);
  // The argument counts full turns: 1.25 turns is 450 degrees, whose sine equals that of 90
  // degrees.
  EXPECT_NEAR(SinTurns(1.25), 1.0, 1e-15);
  EXPECT_NEAR(SinTurns(-0.25), -1.0, 1e-15);
}

TEST(ScalarMath, SexagesimalParts) {
  // A minus on one part negates the whole angle, so -10 with 30 minutes is -10.5, not -9.5, and
  // -30 minutes works with zero degrees.
  EXPECT_DOUBLE_EQ(DegFromDms(0, -30, 0), -0.5);
  EXPECT_DOUBLE_EQ(DegFromDms(-10, 30, 0), -10.5);
  EXPECT_DOUBLE_EQ(DegFromDms(10, 30, 36), 10.51);
  EXPECT_DOUBLE_EQ(DegFromDms(0, 0, -36), -0.01);

  // The sign has its own field because an integer D of 0 cannot carry a minus.
  const TDms half = DmsFromDeg(-0.5);
  EXPECT_EQ(half.Sign, '-');
  EXPECT_EQ(half.D, 0);
  EXPECT_EQ(half.M, 30);
  EXPECT_DOUBLE_EQ(half.S, 0.0);
  // 0.755 degrees is 45.3 minutes, and 0.3 minutes is 18 seconds.
  const TDms pos = DmsFromDeg(12.755);
  EXPECT_EQ(pos.Sign, '+');
  EXPECT_EQ(pos.D, 12);
  EXPECT_EQ(pos.M, 45);
  EXPECT_NEAR(pos.S, 18.0, 1e-9);
  EXPECT_EQ(DmsFromDeg(0.0).Sign, '+');
  EXPECT_EQ(DmsFromDeg(1e300).D, INT_MAX);

  const TCosSin sum = AddAngles(std::cos(0.3), std::sin(0.3), std::cos(1.1), std::sin(1.1));
  EXPECT_NEAR(sum.c, std::cos(1.4), 1e-15);
  EXPECT_NEAR(sum.s, std::sin(1.4), 1e-15);
  EXPECT_DOUBLE_EQ(JulianCenturies(2451545.0 + 36525.0), 1.0);
}

TEST(Calendar, MjdOfReferenceDates) {
  struct Case {
    int y, mo, d, h, mi;
    double s, mjd;
  };
  const Case cases[] = {
      {2000, 1, 1, 12, 0, 0, 51544.5},
      {1858, 11, 17, 0, 0, 0, 0.0},
      {1582, 10, 4, 0, 0, 0, -100841.0},  // last Julian day ...
      {1582, 10, 15, 0, 0, 0, -100840.0}, // ... followed by the first Gregorian one
      {1987, 4, 10, 0, 0, 0, 46895.0},
      {1957, 10, 4, 19, 26, 24, 36115.81},  // Meeus, example 7.a: JD 2436116.31
      {333, 1, 27, 12, 0, 0, -557287.5},    // Meeus, example 7.b: JD 1842713.0 (Julian)
      {-4712, 1, 1, 12, 0, 0, -2400000.5},  // JD 0
      {2000, 2, 29, 0, 0, 0, 51603.0},
      {1900, 3, 1, 0, 0, 0, 15079.0},       // 1900 is no Gregorian leap year
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MjdFromCalendar(c.y, c.mo, c.d, c.h, c.mi, c.s), c.mjd, 1e-9)
        << c.y << "-" << c.mo << "-" << c.d;
  }
  EXPECT_DOUBLE_EQ(MjdFromCalendar(1900, 3, 1, 0, 0, 0) - MjdFromCalendar(1900, 2, 28, 0, 0, 0), 1.0);
  // Julian 1500 is a leap year.
  EXPECT_DOUBLE_EQ(MjdFromCalendar(1500, 3, 1, 0, 0, 0) - MjdFromCalendar(1500, 2, 28, 0, 0, 0), 2.0);
}

TEST(Calendar, CalendarFromMjdInvertsMjdFromCalendar) {
  const TCalendarTime j2000 = CalendarFromMjd(51544.5);
  EXPECT_EQ(j2000.Year, 2000);
  EXPECT_EQ(j2000.Month, 1);
  EXPECT_EQ(j2000.Day, 1);
  EXPECT_DOUBLE_EQ(j2000.Hour, 12.0);

  const TCalendarTime julian = CalendarFromMjd(-100841.0);
  EXPECT_EQ(julian.Month * 100 + julian.Day, 1004);
  const TCalendarTime gregorian = CalendarFromMjd(-100840.0);
  EXPECT_EQ(gregorian.Month * 100 + gregorian.Day, 1015);

  // The fractional step moves the hour by about 8.9 each time, and the range covers both
  // calendars.
  for (double mjd = -700000.0; mjd < 120000.0; mjd += 997.37) {
    const TCalendarTime c = CalendarFromMjd(mjd);
    EXPECT_GE(c.Hour, 0.0);
    EXPECT_LT(c.Hour, 24.0);
    EXPECT_NEAR(MjdFromCalendarHours(c.Year, c.Month, c.Day, c.Hour), mjd, 1e-8) << mjd;
  }
}

TEST(Calendar, NegativeMjdHasAnHourOfDayInRange) {
  // A quarter day before midnight of 17 November is 18 h on the 16th; truncating towards zero
  // would give the 17th with a negative hour.
  const TCalendarTime c = CalendarFromMjd(-0.25);  // JD 2400000.25
  EXPECT_EQ(c.Year, 1858);
  EXPECT_EQ(c.Month, 11);
  EXPECT_EQ(c.Day, 16);
  EXPECT_DOUBLE_EQ(c.Hour, 18.0);
  // So close to midnight that the hour would round to 24.0.
  const TCalendarTime m = CalendarFromMjd(-1e-18);
  EXPECT_GE(m.Hour, 0.0);
  EXPECT_LT(m.Hour, 24.0);
  EXPECT_NEAR(MjdFromCalendarHours(m.Year, m.Month, m.Day, m.Hour), 0.0, 1e-9);
  // Any double is accepted (the sanitizer build checks that no integer
  // overflows on the way).
  for (double x : {1e300, -1e300, std::nan("")}) {
    const TCalendarTime d = CalendarFromMjd(x);
    // Comparisons with NaN are false, so this negated form lets a NaN hour pass where EXPECT_GE
    // would fail.
    EXPECT_FALSE(d.Hour < 0.0 || d.Hour >= 24.0) << x;
  }
  EXPECT_EQ(CalendarFromMjd(1e300).Month, CalendarFromMjd(1e299).Month);
}

TEST(Calendar, HoursVariantDropsTheSign) {
  EXPECT_DOUBLE_EQ(MjdFromCalendarHours(2000, 1, 1, -12.0), 51544.5);
  // 0.5125 h is 30.75 minutes, that is 30 min 45 s.
  EXPECT_NEAR(MjdFromCalendarHours(2000, 1, 1, 6.5125), MjdFromCalendar(2000, 1, 1, 6, 30, 45), 1e-10);
}

// UT is local time minus the zone: 15 h at +3 is 12 h, while 21 h at -5 is 26 h, or 2 h on the
// next day.
TEST(Calendar, LocalTimeToUt) {
  const TLocalDateTime moscowNoon{2000, 1, 1, 15, 0, 0, 0};
  EXPECT_DOUBLE_EQ(MjdFromLocal(3.0, moscowNoon), 51544.5);
  EXPECT_DOUBLE_EQ(JulianDayFromLocal(3.0, moscowNoon), 2451545.0);
  // The last two fields are seconds and milliseconds, together 30.5 s.
  const TLocalDateTime ut{2000, 1, 1, 12, 0, 30, 500};
  EXPECT_NEAR(JulianDayFromLocal(0.0, ut), 2451545.0 + 30.5 / 86400.0, 1e-9);
  // West of Greenwich the UT day is later.
  EXPECT_DOUBLE_EQ(MjdFromLocal(-5.0, TLocalDateTime{1999, 12, 31, 21, 0, 0, 0}), 51544.083333333336);
}

TEST(SiderealTime, ReferenceValues) {
  EXPECT_NEAR(GreenwichSiderealTime(51544.5), 4.894961, 1e-6);
  EXPECT_NEAR(GreenwichSiderealTime(51544.5) / (2 * std::numbers::pi) * 24, 18.697375, 1e-6);
  // Meeus, example 12.a: 1987 April 10, 0h UT: 13h10m46.3668s.
  EXPECT_NEAR(GreenwichSiderealTime(46895.0) / kDeg, (13 + 10.0 / 60 + 46.3668 / 3600) * 15, 1e-5);
  // Meeus, example 12.b: 1987 April 10, 19h21m00s UT: 8h34m57.0896s.
  EXPECT_NEAR(GreenwichSiderealTime(46895.0 + (19 + 21.0 / 60) / 24) / kDeg, (8 + 34.0 / 60 + 57.0896 / 3600) * 15,
              1e-5);
  // Covers dates on both sides of MJD 0, so the angle must be wrapped into one turn for negative
  // input too.
  for (double mjd = -50000.0; mjd < 90000.0; mjd += 123.456) {
    const double g = GreenwichSiderealTime(mjd);
    EXPECT_GE(g, 0.0);
    EXPECT_LT(g, 2 * std::numbers::pi);
  }
}

TEST(SiderealTime, LocalTurnsAreNotReduced) {
  // Same instant as MJD 51544.5, since this function takes a full Julian Day.
  const double jd = 2451545.0;
  const double g = GreenwichSiderealTime(51544.5);
  EXPECT_DOUBLE_EQ(LocalSiderealTurns(0.0, jd), g / (2 * std::numbers::pi));
  // 18.7 h + 180 deg east is past a full turn and stays so.
  EXPECT_GT(LocalSiderealTurns(std::numbers::pi, jd), 1.0);
  // About 0.779 + 0.5 = 1.279 turns; a caller needing a value below one turn has to reduce it.
  EXPECT_NEAR(LocalSiderealTurns(std::numbers::pi, jd), g / (2 * std::numbers::pi) + 0.5, 1e-15);
}
