// The report "Фазы Луны": the moments of the chosen principal phases of the
// Moon within the span, in local time, with the eclipses they may bring.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "calculations/calc_input.h"
#include "calculations/report_sink.h"
#include "theories/service/astro_options.h"

inline const QString kMoonPhasesReportTitle = QStringLiteral("Фазы Луны");

// Selection bits of the phases.
inline constexpr unsigned kPhaseNewMoonBit = 1;
inline constexpr unsigned kPhaseFirstQuarterBit = 2;
inline constexpr unsigned kPhaseFullMoonBit = 4;
inline constexpr unsigned kPhaseLastQuarterBit = 8;

// "Новолуние", "Первая четверть", "Полнолуние", "Последняя четверть" for 0..3.
QString PhaseName(int phase);

// The printed text of an eclipse label ("ЧСЗ" -> "Частное солнечное" ...); a
// label outside the table is returned unchanged.
QString EclipseText(const QString& label);

struct TMoonPhasesReportInput {
  TCalcInput Input;
  TTheoryPlanet TheoryPlanet = tpMP;  // the Sun's theory
  TTheoryMoon TheoryMoon = tmMP;
  unsigned Phases = 15;  // selection bits
  bool AutoDeltaT = true;  // Delta T of each moment from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
};

// One row of the report: the phase 0..3, its local moment (Julian day) and
// the eclipse text ("" for none).
struct TMoonPhaseRow {
  int Phase = 0;
  double LocalJd = 0;
  QString Eclipse;
};

// With no phase selected: the single line "Не выбраны фазы Луны!".  rows:
// when given, receives the values each row was written from.
QStringList BuildMoonPhasesReport(const TMoonPhasesReportInput& in, const TReportSink& sink = {},
                                  std::vector<TMoonPhaseRow>* rows = nullptr);
