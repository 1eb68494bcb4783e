// "Юлианские дни": Julian day and modified Julian day to the calendar and
// back (Montenbruck & Pfleger, sect. 3.1; Julian calendar up to 4 October
// 1582, Gregorian from 15 October 1582).
#pragma once

#include <QString>

inline constexpr double kMjdOffset = 2400000.5;

// "dd.mm.yyyy hh:nn:ss" of a modified Julian day (UT).
QString CalendarTextOfMjd(double mjd);

// MJD of a calendar date and a time of day in (fractional) hours.
double MjdOfCalendarHours(int year, int month, int day, double hours);

// "JD = <jd>\r\nMJD = <mjd>" in the general floating format.
QString JulianDaysText(double mjd);
