// The report "Конфигурации планет": within the span, the greatest
// elongations and the inferior and superior conjunctions of Mercury and
// Venus, and the conjunctions, quadratures and oppositions of Mars .. Pluto.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "calculations/calc_input.h"
#include "core/bodies.h"
#include "calculations/report_sink.h"
#include "theories/service/astro_options.h"

inline const QString kConfigurationsReportTitle = QStringLiteral("Конфигурации планет");

struct TConfigurationsReportInput {
  TCalcInput Input;
  TAstroTr Options;
  bool AutoDeltaT = true;  // Delta T of the start moment from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
  // The convention of the moments: false, the geometric one (heliocentric
  // positions of the moment, no light time); true, the almanacs' one
  // (apparent geocentric longitudes and elongations, with light time and
  // aberration: ApparentElongationAt).
  bool Apparent = false;
};

// The header line that names the convention.
QString ConfigurationsConventionLine(bool apparent);

// The local-time line, the convention line, an empty line; every planet's name line, its events in time order by kind, an empty line;
// the closing line about the elongations in brackets.
// One event: the planet, the local moment (Julian day), the event's key
// (greatest_elongation_morning, greatest_elongation_evening,
// inferior_conjunction, superior_conjunction, conjunction,
// eastern_quadrature, opposition, western_quadrature) and the elongation
// (radians; NaN where the report gives none).
struct TConfigurationRow {
  TBody Body = obMercury;
  double LocalJd = 0;
  const char* Event = "";
  double Elongation = 0;
};

// rows: when given, receives the values each event line was written from.
QStringList BuildConfigurationsReport(const TConfigurationsReportInput& in, const TReportSink& sink = {},
                                      std::vector<TConfigurationRow>* rows = nullptr);
