// "Юлианские дни": Julian day and modified Julian day to the calendar and
// back (Montenbruck & Pfleger, sect. 3.1; Julian calendar up to 4 October
// 1582, Gregorian from 15 October 1582).
#pragma once

#include <QString>

#include <cstdint>

inline constexpr double kMjdOffset = 2400000.5;

// The calendar's range: every moment from 01.01.-9999 00:00:00 to the end of
// 31.12.9999 (astronomical years: the year 0 is 1 BC, -4712 is 4713 BC).
// Inside it every Julian day has its date and every date its Julian day.
inline constexpr int kCalendarFirstYear = -9999;
inline constexpr int kCalendarLastYear = 9999;
// Julian days of 01.01.-9999 0 h and of 01.01.10000 0 h (the end, not in
// the range).
double CalendarFirstJd();
double CalendarEndJd();

// The message for a Julian day (name: the field's caption) outside the
// calendar's range, or empty.
QString JulianDayFault(const QString& name, double jd);
// The message for a date that the calendar does not hold (a month beyond
// 1..12, 31.02, the days 5..14 October 1582 the reform left out, a year
// outside the range) or hours outside 0 <= h < 24, or empty.
QString CalendarDateFault(std::int64_t year, std::int64_t month, std::int64_t day, double hours);
// Days of a month of the program's calendar (Julian up to 1582, Gregorian
// after).
int DaysOfMonth(std::int64_t year, int month);

// "dd.mm.yyyy hh:nn:ss" of a modified Julian day (UT).
QString CalendarTextOfMjd(double mjd);

// MJD of a calendar date and a time of day in (fractional) hours.
double MjdOfCalendarHours(int year, int month, int day, double hours);

// "JD = <jd>\r\nMJD = <mjd>" in the general floating format.
QString JulianDaysText(double mjd);
