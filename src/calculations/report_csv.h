// Reports as comma-separated values for a spreadsheet: a header row, one
// event per row, times as ISO 8601 local time with the zone offset, angles
// in decimal degrees.  Built from the same values the text reports are
// written from.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "calculations/configurations_report.h"
#include "calculations/coordinates_span_report.h"
#include "calculations/declination_report.h"
#include "calculations/elongation_span_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/perihelion_report.h"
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

// The coordinates over a span: time, then for each frame the report shows
// (helio_, geo_, hor_) the chosen columns: the two angles in degrees
// (longitude/latitude, right_ascension/declination, azimuth/altitude; one
// column for the sexagesimal and the radian form, with the radians' decimals
// when those are chosen), distance, x, y, z in au and/or km as chosen
// (distance_au, distance_km, x_au, x_km, ...) with the options' decimals.
QStringList CoordinatesSpanCsv(const TCoordinatesSpanInput& in, const std::vector<TCoordinatesSpanRow>& rows);

// The perihelion report: time, event (perihelion, aphelion; the Moon:
// perigee, apogee), then as chosen distance_au and/or distance_km,
// eccentricity, mean_distance_au and/or mean_distance_km (empty where the
// report gives none) with the options' decimals.
QStringList PerihelionCsv(const TPerihelionReportInput& in, const std::vector<TPerihelionRow>& rows);

// The elongations over a span: time, then as chosen elongation_deg and
// elongation_side (morning, evening), phase_angle_deg, phase (the lit
// fraction of the disc), longitude_difference_deg.
QStringList ElongationSpanCsv(const TElongationSpanInput& in, const std::vector<TElongationSpanRow>& rows);
