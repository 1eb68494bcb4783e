// Reports as comma-separated values for a spreadsheet: a header row, one
// event per row, times as ISO 8601 local time with the zone offset, angles
// in decimal degrees.  Built from the same values the text reports are
// written from.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "calculations/configurations_report.h"
#include "calculations/declination_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/rise_set_report.h"

// One CSV line of the fields, quoted where a field holds a comma, a quote or
// a line break (RFC 4180).
QString CsvRow(const QStringList& fields);

// The fields of a CSV line (the reverse of CsvRow).
QStringList CsvFields(const QString& line);

// "YYYY-MM-DDThh:mm:ss+HH:MM" of a local moment: the local date's noon as a
// Julian day (a whole number) and the fraction of that day from local
// midnight, rounded to the second as the text reports show it; zoneHours:
// local time - UT.
QString IsoLocalTime(double localNoonJd, double dayFraction, double zoneHours);

// The same for a local moment given as one Julian day.
QString IsoLocalTime(double localJd, double zoneHours);

// "+HH:MM" / "-HH:MM" of a zone offset in hours.
QString IsoZoneOffset(double zoneHours);

// The rise and set report: date, event, time, altitude_deg.  Events of one
// date in the order of their times; rises and sets have no altitude.
QStringList RiseSetCsv(const TRiseSetReportInput& in, const std::vector<TRiseSetDay>& days);

// The Moon phases report: time, phase (new_moon, first_quarter, full_moon,
// last_quarter), phase_name (the report's), eclipse (the report's text).
QStringList MoonPhasesCsv(const TMoonPhasesReportInput& in, const std::vector<TMoonPhaseRow>& rows);

// The declination report: time, event (max_declination, min_declination),
// declination_deg.
QStringList DeclinationCsv(const TDeclinationReportInput& in, const std::vector<TDeclinationRow>& rows);

// The configurations report: planet (English name), time, event (the row's
// key), elongation_deg (empty where the report gives none).
QStringList ConfigurationsCsv(const TConfigurationsReportInput& in, const std::vector<TConfigurationRow>& rows);
