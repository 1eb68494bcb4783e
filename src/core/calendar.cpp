#include "core/calendar.h"

#include <cmath>
#include <cstdint>

#include "core/astro_constants.h"
#include "core/scalar_math.h"

double MjdFromCalendar(int year, int month, int day, int hour, int min, double sec) {
  // 64-bit intermediates: any int year is accepted without overflow.
  std::int64_t y = year, m = month;
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  std::int64_t b;
  if (10000 * y + 100 * m + day <= 15821004) {
    b = (y + 4716) / 4 - 1181;  // Julian calendar
  } else {
    b = y / 400 - y / 100 + y / 4;  // Gregorian calendar
  }
  return 365.0 * static_cast<double>(y) - 679004.0 + static_cast<double>(b) + std::trunc(30.6001 * static_cast<double>(m + 1)) +
         static_cast<double>(day) + DegFromDms(hour, min, sec) / 24.0;
}

double MjdFromCalendarHours(int year, int month, int day, double hours) {
  const TDms hms = DmsFromDeg(std::fabs(hours));
  return MjdFromCalendar(year, month, day, hms.D, hms.M, hms.S);
}

TCalendarTime CalendarFromMjd(double mjd) {
  // Keep every intermediate and the year within range for any input; about
  // two billion years either way is far beyond any meaningful date.
  constexpr double kLimit = 7.0e11;
  if (std::isnan(mjd)) mjd = 0.0;
  if (mjd > kLimit) mjd = kLimit;
  if (mjd < -kLimit) mjd = -kLimit;

  const auto a = static_cast<std::int64_t>(std::trunc(mjd + 2400001.0));
  std::int64_t c;
  if (a > 2299160) {
    const auto b = static_cast<std::int64_t>(std::trunc((static_cast<double>(a) - 1867216.25) / 36524.25));
    c = a + b - b / 4 + 1525;  // Gregorian calendar
  } else {
    c = a + 1524;  // Julian calendar
  }
  const auto d = static_cast<std::int64_t>(std::trunc((static_cast<double>(c) - 122.1) / 365.25));
  const std::int64_t e = 365 * d + d / 4;
  const auto f = static_cast<std::int64_t>(std::trunc(static_cast<double>(c - e) / 30.6001));

  TCalendarTime r;
  r.Day = static_cast<int>(c - e - static_cast<std::int64_t>(std::trunc(30.6001 * static_cast<double>(f))));
  r.Month = static_cast<int>(f - 1 - 12 * (f / 14));
  r.Year = static_cast<int>(d - 4715 - (7 + r.Month) / 10);
  double hour = 24.0 * (mjd - std::trunc(mjd));
  if (hour < 0.0) hour += 24.0;
  // A tiny negative fraction plus 24 rounds to 24 itself, while the date
  // above already is that of the next day.
  if (hour >= 24.0) hour = 0.0;
  r.Hour = hour;
  return r;
}

double MjdFromLocal(double utc, const TLocalDateTime& local) {
  return MjdFromCalendar(local.Year, local.Month, local.Day, local.Hour, local.Minute,
                         local.Second + local.Millisecond / 1000.0) -
         utc / 24.0;
}

double JulianDayFromLocal(double utc, const TLocalDateTime& local) { return MjdFromLocal(utc, local) + kJdMinusMjd; }
