// Calendar dates <-> modified Julian days, and the observer's civil time.
// Montenbruck & Pfleger, "Astronomy on the Personal Computer", sect. 3.1
// (Mjd, CalDat).  Julian calendar up to 4 October 1582, Gregorian from
// 15 October 1582.
#pragma once

// A civil date-time as the platform clock or a typed date gives it.
struct TLocalDateTime {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

// A calendar date with the time of day in hours, in [0, 24).
struct TCalendarTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  double Hour = 0.0;
};

// MJD (days) of a calendar date and time of day (the time scale is the
// caller's: UT in the program).  Months beyond 1..12 and days beyond the
// month's length are accepted and counted on.
double MjdFromCalendar(int year, int month, int day, int hour, int min, double sec);

// As MjdFromCalendar with the time of day given in hours; the sign of hours
// is dropped (|hours| is split into hours, minutes and seconds).
double MjdFromCalendarHours(int year, int month, int day, double hours);

// Calendar date and hour of day of an MJD.
TCalendarTime CalendarFromMjd(double mjd);

// MJD of the UT moment of a local civil date-time; utc: the zone offset in
// hours, east positive (local = UT + utc).
double MjdFromLocal(double utc, const TLocalDateTime& local);

// Julian day (UT) of a local civil date-time: MjdFromLocal + 2400000.5.
// Pass 0 for utc when the date-time already is in UT.
double JulianDayFromLocal(double utc, const TLocalDateTime& local);
