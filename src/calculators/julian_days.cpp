/*
 * Turns modified Julian days into display text and passes calendar dates to the calendar core,
 * with MJD as the common scale.
 */
#include "calculators/julian_days.h"

#include <cmath>
#include <cstdio>

#include "common/text_numbers.h"
#include "core/calendar.h"

QString CalendarTextOfMjd(double mjd) {
  const TCalendarTime c = CalendarFromMjd(mjd);
  // The clock text of the hour keeps whole seconds, the milliseconds rounded
  // first so that 11:59:59.9996 shows as 12:00:00.
  long long ms = std::llround(c.Hour * 3600000.0);
  // The date is already fixed, so a time rounded up to 24 h is held at 23:59:59: 23:59:59.9996
  // gives 86400000 ms, cut to 86399999.
  if (ms >= 86400000LL) ms = 86399999LL;
  if (ms < 0) ms = 0;
  const long long sec = ms / 1000;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2d.%.2d.%.4d %.2lld:%.2lld:%.2lld", c.Day, c.Month, c.Year, sec / 3600,
                sec / 60 % 60, sec % 60);
  return QString::fromLatin1(buf);
}

double MjdOfCalendarHours(int year, int month, int day, double hours) {
  return MjdFromCalendarHours(year, month, day, hours);
}

QString JulianDaysText(double mjd) {
  return QStringLiteral("JD = %1\r\nMJD = %2").arg(FloatToText(mjd + kMjdOffset), FloatToText(mjd));
}
