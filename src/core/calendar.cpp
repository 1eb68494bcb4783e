#include "core/calendar.h"

#include <cmath>
#include <cstdint>

#include "core/astro_constants.h"
#include "core/scalar_math.h"

namespace {

// Division rounding down.  The formulas count in cycles of days that start
// at their epochs; before them (negative intermediate values) rounding
// toward zero would land in the wrong cycle.  For the positive values of
// historical dates both roundings agree.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t FloorOf(double x) { return static_cast<std::int64_t>(std::floor(x)); }

}  // namespace

double MjdFromCalendar(int year, int month, int day, int hour, int min, double sec) {
  // 64-bit intermediates: any int year is accepted without overflow.
  std::int64_t y = year, m = month;
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  std::int64_t b;
  if (10000 * y + 100 * m + day <= 15821004) {
    b = FloorDiv(y + 4716, 4) - 1181;  // Julian calendar
  } else {
    b = FloorDiv(y, 400) - FloorDiv(y, 100) + FloorDiv(y, 4);  // Gregorian calendar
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

  const std::int64_t a = FloorOf(mjd + 2400001.0);
  std::int64_t c;
  if (a > 2299160) {
    const std::int64_t b = FloorOf((static_cast<double>(a) - 1867216.25) / 36524.25);
    c = a + b - FloorDiv(b, 4) + 1525;  // Gregorian calendar
  } else {
    c = a + 1524;  // Julian calendar
  }
  const std::int64_t d = FloorOf((static_cast<double>(c) - 122.1) / 365.25);
  const std::int64_t e = 365 * d + FloorDiv(d, 4);
  const std::int64_t f = FloorOf(static_cast<double>(c - e) / 30.6001);

  TCalendarTime r;
  r.Day = static_cast<int>(c - e - FloorOf(30.6001 * static_cast<double>(f)));
  r.Month = static_cast<int>(f - 1 - 12 * (f / 14));
  r.Year = static_cast<int>(d - 4715 - (7 + r.Month) / 10);
  double hour = 24.0 * (mjd - std::floor(mjd));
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
