// The report "Координаты небесных объектов": every body's rising,
// culmination and setting on the day and its heliocentric, geocentric and
// horizontal coordinates at one moment.
#pragma once

#include <QString>
#include <QStringList>

#include "calculations/calc_input.h"
#include "calculations/event_cells.h"
#include "calculations/report_sink.h"
#include "theories/service/astro_options.h"

inline const QString kCoordinatesReportTitle = QStringLiteral("Координаты небесных объектов");

struct TCoordinatesReportInput {
  TCalcInput Input;  // the moment is StartJD; the day of the events starts at StartDate
  TAstroTr Options;
  bool AutoDeltaT = true;   // Delta T from the table, else FixedDeltaT
  double FixedDeltaT = 0;   // seconds
  TEventTableMode Mode = etmCulmination;
  bool WithWeekday = false;
};

// Angle texts of the coordinate reports, two decimals of seconds:
// "+123°45'06,78\"" (sign always) and "06h07'08,90\"" (hours padded to two;
// with plus a leading "+").  angle: radians.
QString DegreeFormText(double angle);
QString HourFormText(double angle, bool plus = false);

QStringList BuildCoordinatesReport(const TCoordinatesReportInput& in, const TReportSink& sink = {});
