/*
 * Converts between modified Julian days and calendar text, and words the messages for days and
 * dates outside the program's calendar. The conversions do not check their arguments; callers run
 * JulianDayFault or CalendarDateFault first and convert only when the message is empty.
 */
#include "calculators/julian_days.h"

#include <cmath>
#include <cstdio>

#include "calculators/calculator_inputs.h"
#include "common/text_numbers.h"
#include "core/calendar.h"

QString CalendarTextOfMjd(double mjd) {
  const TCalendarTime c = CalendarFromMjd(mjd);
  // The clock text of the hour keeps whole seconds, the milliseconds rounded
  // first so that 11:59:59.9996 shows as 12:00:00.
  long long ms = std::llround(c.Hour * 3600000.0);
  // Rounding can reach 24:00:00 while the date is already fixed, so the clock is held within the
  // day: 23.9999999 h rounds to 86400000 ms and shows as 23:59:59.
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

double CalendarFirstJd() { return MjdFromCalendar(kCalendarFirstYear, 1, 1, 0, 0, 0) + kMjdOffset; }
double CalendarEndJd() { return MjdFromCalendar(kCalendarLastYear + 1, 1, 1, 0, 0, 0) + kMjdOffset; }

QString JulianDayFault(const QString& name, double jd) {
  const double first = CalendarFirstJd(), end = CalendarEndJd();
  // The end is excluded, and a NaN fails both comparisons and so gets the message.
  if (jd >= first && jd < end) return QString();
  // A caption taken from a label may end in a colon or spaces, which would look wrong inside the
  // quotes.
  QString n = name;
  while (n.endsWith(u':') || n.endsWith(u' ')) n.chop(1);
  return QStringLiteral("Значение \"%1\" должно быть не меньше %2 и меньше %3: календарь программы охватывает "
                        "даты от 01.01.-9999 до 31.12.9999!")
      .arg(n, FloatToText(first), FloatToText(end));
}

// The month indexes the table directly, so it must be 1..12; CalendarDateFault makes sure of that
// first.
int DaysOfMonth(std::int64_t year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kDays[month - 1];
  // Year 1900 is common and 2000 is leap. The year 1582 falls under the Gregorian rule but is
  // common under both.
  const bool leap = year < 1582 ? ((year % 4) + 4) % 4 == 0  // Julian calendar
                                : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 29 : 28;
}

QString CalendarDateFault(std::int64_t year, std::int64_t month, std::int64_t day, double hours) {
  // Year and month are checked before the month is narrowed to int and used for the table.
  QString f = RangeFault(QStringLiteral("Год"), static_cast<double>(year), kCalendarFirstYear, kCalendarLastYear);
  if (f.isEmpty()) f = RangeFault(QStringLiteral("Месяц"), static_cast<double>(month), 1, 12);
  if (!f.isEmpty()) return f;
  const int days = DaysOfMonth(year, static_cast<int>(month));
  if (day < 1 || day > days)
    return QStringLiteral("Значение \"Число\" должно быть в пределах от 1 до %1: дней в этом месяце — %1!").arg(days);
  if (year == 1582 && month == 10 && day >= 5 && day <= 14)
    return QStringLiteral("Дат с 05.10.1582 по 14.10.1582 нет в календаре: за 4 октября 1582 года (по юлианскому "
                          "календарю) сразу следует 15 октября (по григорианскому)!");
  if (!(hours >= 0 && hours < 24))
    return QStringLiteral("Значение \"Часы (в дробном виде)\" должно быть не меньше 0 и меньше 24!");
  return QString();
}
