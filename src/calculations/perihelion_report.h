// The report "Перигелий/афелий, эксцентриситет": the moments a body passes
// its perihelion and aphelion (the Moon: its least and greatest distance
// from the Earth) within the span, the distances there, the eccentricity and
// mean distance of each pair of consecutive extremes and their averages.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "calculations/calc_input.h"
#include "calculations/report_sink.h"
#include "core/bodies.h"
#include "theories/service/astro_options.h"

inline const QString kPerihelionReportTitle = QStringLiteral("Перигелий, афелий, эксцентриситет");

// The choices of the options dialog.
struct TResult19 {
  QString Name = QStringLiteral("Земля");
  bool rae = true;       // distance in au
  bool rkm = false;      // distance in km
  bool Skobka = true;    // km in brackets beside the au value
  bool exc = true;       // eccentricity column
  bool srr = true;       // mean distance column
  std::uint8_t ae = 14;  // decimals of au values and of the eccentricity
  std::uint8_t km = 9;   // decimals of km values
};

// The dialog's list: the Moon, Mercury .. Pluto with the Earth.
QStringList PerihelionObjectNames();

// Without a second extreme this many years after the end of the span the
// search gives up (the slowest of the listed bodies, Pluto, needs about 250
// years from one extreme to the next but one).
inline constexpr int kPerihelionSearchYears = 300;

struct TPerihelionReportInput {
  TCalcInput Input;
  TAstroTr Options;        // parallax is switched off for the distances
  bool AutoDeltaT = true;  // Delta T of the start moment from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
  TResult19 Res;
};

// Width of the distance column of the options (au, km, both).
int DistanceColumnWidth(const TResult19& res);

// One extreme: the local moment (Julian day), kSearchMinimum (perihelion)
// or kSearchMaximum (aphelion), the distance there, and the eccentricity and
// mean distance of it with the extreme before (0 where there is none).
// Distances in au, the Moon's in km.
struct TPerihelionRow {
  double LocalJd = 0;
  unsigned char Kind = 0;
  double Distance = 0;
  double Eccentricity = 0;
  double MeanDistance = 0;
};

// Half the window (days) over which a least or greatest distance of the body
// must be the extreme to count as an apsis: a quarter of its orbital period
// (for the Moon of the anomalistic month).
double ApsisWindowDays(TBody body);

// True when value, the distance at jd (a refined minimum when minimum, else a
// maximum), is not passed by the distance anywhere within windowDays of jd.
bool IsApsis(const std::function<double(double)>& distance, double jd, double value, bool minimum,
             double windowDays);

// The report's lines; empty when Res.Name is not a body of the table.  At
// least two extremes are printed, past the end of the span when needed.
// rows: when given, receives the values each extreme's line was written from.
QStringList BuildPerihelionReport(const TPerihelionReportInput& in, const TReportSink& sink = {},
                                  std::vector<TPerihelionRow>* rows = nullptr);
