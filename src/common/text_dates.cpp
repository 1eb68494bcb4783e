#include "common/text_dates.h"

#include "common/text_numbers.h"

#include <QLocale>

#include <cmath>

namespace {

// Integer division rounding down, so that dates before the epochs of the
// formulas (negative intermediate values) still come out right; for the
// positive values of historical dates it equals truncation.
long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

long long FloorToInt(double x) { return static_cast<long long>(std::floor(x)); }

constexpr int kFirstYear = 1;     // the years a date field can show
constexpr int kLastYear = 9999;
constexpr long long kMsPerDay = 86400000;

bool IsLeapYear(long long year) {
  if (year < 1582) return FloorDiv(year, 4) * 4 == year;  // Julian calendar
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days of a month of the calendar JulianDayFromCalendar uses.
int DaysInMonth(long long year, long long month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

// Positions (0-based) of the first separator and the next one; both must
// leave at least one character before them.
bool SplitAt(const QString& text, QChar sep, qsizetype& a, qsizetype& b) {
  a = text.indexOf(sep);
  if (a < 1) return false;
  b = text.indexOf(sep, a + 1);
  return b >= 3;
}

}  // namespace

double JulianDayFromCalendar(int year, int month, int day, double dayFraction) {
  long long y = year;
  long long m = month;
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  long long b;
  if (y * 10000 + m * 100 + day > 15821004)
    b = FloorDiv(y, 400) - FloorDiv(y, 100) + FloorDiv(y, 4);  // Gregorian
  else
    b = FloorDiv(y + 4716, 4) - 1181;  // Julian
  const long long mjd0 = 365 * y + b + FloorToInt(30.6001 * static_cast<double>(m + 1)) + day - 679004;
  return dayFraction + static_cast<double>(mjd0) + 2400000.5;
}

TCalendarDate CalendarFromJulianDay(double jd) {
  TCalendarDate c;
  // Far outside any calendar (or not a number): nothing sensible to show,
  // and the integer arithmetic below must not overflow.
  if (!(std::fabs(jd) < 1e11)) return c;
  const double mjd = jd - 2400000.5;
  long long a = FloorToInt(mjd + 2400001);
  if (a > 2299160) {
    const long long g = FloorToInt((static_cast<double>(a) - 1867216.25) / 36524.25);
    a = a + g - FloorDiv(g, 4) + 1525;
  } else {
    a += 1524;
  }
  const long long b = FloorToInt((static_cast<double>(a) - 122.1) / 365.25);
  a = a - 365 * b - FloorDiv(b, 4);
  const long long e = FloorToInt(static_cast<double>(a) / 30.6001);
  const long long day = a - FloorToInt(30.6001 * static_cast<double>(e));
  const long long month = e - 1 - 12 * FloorDiv(e, 14);
  const long long year = b - FloorDiv(month + 7, 10) - 4715;
  c.Day = static_cast<int>(day);
  c.Month = static_cast<int>(month);
  c.Year = static_cast<int>(year);
  c.DayFraction = mjd - std::floor(mjd);
  if (c.DayFraction >= 1) c.DayFraction = 0;
  return c;
}

QString JulianDateText(double jd, const QString& label, bool withTime, bool withWeekday) {
  TCalendarDate c = CalendarFromJulianDay(jd);
  long long ms = 0;
  if (withTime) {
    ms = static_cast<long long>(std::nearbyint(c.DayFraction * static_cast<double>(kMsPerDay)));
    if (ms >= kMsPerDay) {
      // A moment a fraction of a millisecond before midnight is shown as
      // the midnight that starts the next date, not as 00:00:00 of its own.
      c = CalendarFromJulianDay(JulianDayFromCalendar(c.Year, c.Month, c.Day, 0) + 1);
      ms = 0;
    }
  }
  QString s = QString::asprintf("%.2d.%.2d.%.4d", c.Day, c.Month, c.Year);
  if (!label.isEmpty()) s += u' ' + label;
  if (withTime) {
    const long long sec = ms / 1000;
    s += QString::asprintf(" %.2lld:%.2lld:%.2lld", sec / 3600, sec / 60 % 60, sec % 60);
  }
  if (withWeekday) {
    if (c.Year < kFirstYear || c.Year > kLastYear) {
      s += QStringLiteral(" --");
    } else {
      // From the day number rather than QDate: before 15 October 1582 the
      // date is a Julian-calendar one, which QDate would read as Gregorian.
      const long long jdn = FloorToInt(JulianDayFromCalendar(c.Year, c.Month, c.Day, 0.5));
      const long long sunday0 = (jdn + 1) % 7;  // 0 = Sunday
      const int qtDay = sunday0 == 0 ? 7 : static_cast<int>(sunday0);
      s += u' ' + QLocale().dayName(qtDay, QLocale::ShortFormat);
    }
  }
  return s;
}

TParsedDate ParseDateText(const QString& text) {
  TParsedDate r;
  qsizetype a = 0, b = 0;
  if (!SplitAt(text, u'.', a, b)) return r;
  const std::int64_t day = ReadInteger(text.left(a));
  const std::int64_t month = ReadInteger(text.mid(a + 1, b - a - 1));
  const std::int64_t year = ReadInteger(text.mid(b + 1));
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return r;
  if (year == 1582 && month == 10 && day >= 5 && day <= 14) return r;  // calendar reform
  r.Valid = true;
  r.Year = static_cast<int>(year);
  r.Month = static_cast<int>(month);
  r.Day = static_cast<int>(day);
  return r;
}

TParsedTime ParseTimeText(const QString& text) {
  TParsedTime r;
  qsizetype a = 0, b = 0;
  if (!SplitAt(text, u':', a, b)) return r;
  const std::int64_t hour = ReadInteger(text.left(a));
  const std::int64_t minute = ReadInteger(text.mid(a + 1, b - a - 1));
  const std::int64_t second = ReadInteger(text.mid(b + 1, 2));
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return r;
  r.Valid = true;
  r.Hour = static_cast<int>(hour);
  r.Minute = static_cast<int>(minute);
  r.Second = static_cast<int>(second);
  r.DayFraction = static_cast<double>(hour * 3600 + minute * 60 + second) / 86400.0;
  return r;
}

TParsedDateTime ParseDateTimeText(const QString& text) {
  TParsedDateTime r;
  const qsizetype blank = text.indexOf(u' ');
  if (blank < 0) return r;
  const TParsedDate d = ParseDateText(text.left(blank));
  const TParsedTime t = ParseTimeText(text.mid(blank + 1));
  if (!d.Valid || !t.Valid) return r;
  r.Valid = true;
  r.Year = d.Year;
  r.Month = d.Month;
  r.Day = d.Day;
  r.Hour = t.Hour;
  r.Minute = t.Minute;
  r.Second = t.Second;
  r.DayFraction = t.DayFraction;
  return r;
}
