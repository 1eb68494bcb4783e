// The inputs of the Calculations window: the observer's place, the time
// zone and the span of dates, read and checked from the texts of the
// window's fields.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/bodies.h"
#include "theories/service/astro_options.h"

// Julian days here are of local midnight (StartDate, EndDate) or in UT
// (StartJD, EndJD); times are fractions of a day.
struct TCalcInput {
  double Longitude = 0;  // radians, east positive
  double Latitude = 0;   // radians, north positive
  double TimeZone = 0;   // hours to add to UT for local time
  double StartDate = 0, EndDate = 0;
  double StartTime = 0, EndTime = 0;
  double StartJD = 0, EndJD = 0;  // StartDate + StartTime - TimeZone/24, likewise the end
};

// The texts of the window's fields and the captions quoted in messages.
struct TCalcInputTexts {
  QString LongitudeName = QStringLiteral("Географическая долгота:");
  QString LatitudeName = QStringLiteral("Географическая широта:");
  QString Longitude, Latitude;  // sexagesimal, degrees, two decimals of seconds
  QString TimeZone;             // a plain real number of hours
  QString StartDateName = QStringLiteral("Начальная дата:");
  QString EndDateName = QStringLiteral("Конечная дата:");
  QString StartDate, EndDate;   // "dd.mm.yyyy", or a bare Julian day when not masked
  bool StartDateMasked = true, EndDateMasked = true;
  QString StartTime, EndTime;   // "hh:nn:ss"
};

// The farthest moment a report is made for, days from JD 0 either way (about
// 2.7 million years).  Far beyond the theories' years the program still
// writes the date and the series still give numbers, with the warning that
// they are an extrapolation; past this neither holds (the date would read
// "00.00.0000", the positions no number).
inline constexpr double kReportJulianDayLimit = 1e9;

// Reads and checks the texts in the window's order (place, zone, start date
// and time, end date and time).  The first fault is shown through the text
// formats' message hook (the program's error dialog) and gives false.  An
// end earlier than the start is accepted; a moment beyond
// kReportJulianDayLimit is refused.
bool ReadCalcInput(const TCalcInputTexts& texts, TCalcInput& input);

// Julian day of local midnight of a date field: the date under the mask, or
// the bare Julian day number of an unmasked field.  An unreadable masked date
// shows "<name> \"<text>\" записана неправильно!" and gives false.
bool ReadDateField(const QString& name, const QString& text, bool masked, double& jd);

// The text of a date field for a Julian day: "dd.mm.yyyy" under the mask, or,
// for a Julian day outside 1721424 .. 5373484 (masked false), the day number.
QString DateFieldText(double jd, bool& masked);

// The present-moment variants of the reports: the start becomes today's
// local date and the clock time in the program's zone utc.
void UsePresentMoment(TCalcInput& input, const QDateTime& localNow, double utc);

// The window's fixed Delta T (seconds): beyond ±1e10 s, or too large to read
// at all, it is refused with one message of the program and gives false.
bool CheckFixedDeltaT(const QString& text);

// Delta T (s) of a report line: the table's value for jd when automatic,
// otherwise the fixed number from the window.
double CalcDeltaT(bool automatic, double fixedSeconds, double jd);

// The bodies of the reports that show every body: the Sun, the Moon,
// Mercury .. Pluto.
std::vector<TBody> AllReportBodies();

// The lines a report of these bodies starts with when its start or end lies
// outside the years the theory of one of them was fitted over (each
// theory's own span, TheorySpanOf): for each theory and span a warning that
// names it with its years and bodies and says that the positions there are
// extrapolations, then an empty line; none when every body is inside.
QStringList FarMomentLines(const TCalcInput& input, const TAstroTr& options, const std::vector<TBody>& bodies);
