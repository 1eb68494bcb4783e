// The report "Максимальное и минимальное склонения": the moments of
// greatest and least geocentric declination of a body within the span, with
// the declination there.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "calculations/calc_input.h"
#include "calculations/report_sink.h"
#include "core/bodies.h"
#include "theories/service/astro_options.h"

inline const QString kDeclinationReportTitle = QStringLiteral("Максимальное и минимальное склонения");

// The report's list: the Sun, the Moon, Mercury .. Pluto without the Earth.
QStringList DeclinationObjectNames();

struct TDeclinationReportInput {
  TCalcInput Input;
  TAstroTr Options;
  bool AutoDeltaT = true;  // Delta T of the start moment from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
  TBody Body = obSun;
};

// One row: the local moment (Julian day), the declination (radians) and
// whether it is the greatest (else the least).
struct TDeclinationRow {
  double LocalJd = 0;
  double Declination = 0;
  bool Maximum = false;
};

// rows: when given, receives the values each row was written from.
QStringList BuildDeclinationReport(const TDeclinationReportInput& in, const TReportSink& sink = {},
                                   std::vector<TDeclinationRow>* rows = nullptr);
