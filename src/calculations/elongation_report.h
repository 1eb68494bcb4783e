// The report "Угловое удаление планет от Солнца" at one moment ("сейчас" or
// "на дату"): elongation, phase angle, phase and difference of longitudes of
// the Moon and every planet but the Earth.
#pragma once

#include <QString>
#include <QStringList>

#include "calculations/calc_input.h"
#include "calculations/report_sink.h"
#include "theories/service/astro_options.h"

inline const QString kElongationReportTitle = QStringLiteral("Угловое удаление планет от Солнца");

// Angle texts of the elongation reports: degrees without a plus sign, two
// decimals of seconds ("47°12'03,45\"").  angle: radians.
QString ElongationAngleText(double angle);
// "(у)" for a morning (western) elongation, "(в)" for an evening (eastern) one.
QString ElongationMark(bool morning);
// The two lines that explain the marks.
QStringList ElongationLegend();
// The header line that says the Moon's quantities are topocentric: with
// Parallax the Moon's place is the observer's (up to 37' from the Earth's
// centre in E, i and D); the planets move by at most 9"/distance (au).
// Empty without Parallax.
QString TopocentricMoonLine(const TAstroTr& options);
// "Информация дана на <local date and time> (UT + 3 ч.)".
QString ElongationMomentLine(double localJd, bool withWeekday, double timeZone);

struct TElongationReportInput {
  TCalcInput Input;  // the moment is StartJD
  TAstroTr Options;
  bool AutoDeltaT = true;  // Delta T from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
};

QStringList BuildElongationReport(const TElongationReportInput& in, const TReportSink& sink = {});
