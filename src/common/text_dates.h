// Julian days and calendar dates (Julian calendar up to 4 October 1582,
// Gregorian from 15 October 1582), and the date and time texts.
// After Montenbruck & Pfleger, "Astronomy on the Personal Computer", ch. 3.
#pragma once

#include <QString>

// Julian day (UT) of a calendar date plus a fraction of the day
// (0.5 = noon). JulianDayFromCalendar(2000, 1, 1, 0.5) = 2451545.0.
double JulianDayFromCalendar(int year, int month, int day, double dayFraction);

struct TCalendarDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  double DayFraction = 0;  // [0, 1), from midnight
};

// Calendar date and time of day of a Julian day (UT).
TCalendarDate CalendarFromJulianDay(double jd);

// "dd.mm.yyyy", then " <label>" if label is not empty, then " hh:nn:ss"
// when withTime, then " " and the locale's short weekday name when
// withWeekday (" --" for years outside 1..9999).
QString JulianDateText(double jd, const QString& label, bool withTime, bool withWeekday);

struct TParsedDate {
  bool Valid = false;
  int Year = 0, Month = 0, Day = 0;
};

struct TParsedTime {
  bool Valid = false;
  int Hour = 0, Minute = 0, Second = 0;
  double DayFraction = 0;  // (hour*3600 + minute*60 + second) / 86400
};

struct TParsedDateTime {
  bool Valid = false;
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0;
  double DayFraction = 0;
};

// "dd.mm.yyyy": valid for a date of the program's calendar in years
// 1..9999 (none of 5..14 October 1582).
TParsedDate ParseDateText(const QString& text);
// "hh:nn:ss": valid for a time of day.
TParsedTime ParseTimeText(const QString& text);
// "dd.mm.yyyy hh:nn:ss", split at the first blank; both parts valid.
TParsedDateTime ParseDateTimeText(const QString& text);
