// The report "Конфигурации планет": within the span, the greatest
// elongations and the inferior and superior conjunctions of Mercury and
// Venus, and the conjunctions, quadratures and oppositions of Mars .. Pluto.
#pragma once

#include <QString>
#include <QStringList>

#include "calculations/calc_input.h"
#include "calculations/report_sink.h"
#include "theories/service/astro_options.h"

inline const QString kConfigurationsReportTitle = QStringLiteral("Конфигурации планет");

struct TConfigurationsReportInput {
  TCalcInput Input;
  TAstroTr Options;
  bool AutoDeltaT = true;  // Delta T of the start moment from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
};

// Every planet's name line, its events in time order by kind, an empty line;
// the closing line about the elongations in brackets.
QStringList BuildConfigurationsReport(const TConfigurationsReportInput& in, const TReportSink& sink = {});
