// The report "Промежуточные координаты небесных объектов": the coordinates
// of one object at regular steps over the span, in the columns chosen in the
// options dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "calculations/calc_input.h"
#include "calculations/report_objects.h"
#include "calculations/report_sink.h"
#include "core/vector3.h"
#include "theories/service/astro_options.h"

inline const QString kCoordinatesSpanReportTitle = QStringLiteral("Промежуточные координаты небесных объектов");

// The columns of one frame: first angle (sexagesimal, radians), second angle
// (sexagesimal, radians), distance (au, km), X, Y, Z (au, km).
struct T17 {
  bool phi = false, a1 = false, theta = false, a2 = false, r = false, a3 = false;
  bool x = false, a4 = false, y = false, a5 = false, z = false, a6 = false;
};

// The choices of the options dialog.
struct TResult17 {
  QString Name;
  T17 Helio, Geo, Hor;
  bool Skobka = true;       // radians and km in brackets beside a shown main value
  double dt = 1;            // step, days (at least one second)
  std::uint8_t rad = 15;    // decimals of radians
  std::uint8_t ae = 15;     // decimals of au
  std::uint8_t km = 10;     // decimals of km
};

// The dialog's initial columns: right ascension, declination and distance in
// au of the geocentric frame.
TResult17 DefaultResult17();

// A step of days plus a time of day, never below one second.
double CoordinateStep(double days, double timeOfDay);

struct TCoordinatesSpanInput {
  TCalcInput Input;
  TAstroTr Options;
  bool AutoDeltaT = true;
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
  TReportObject Object;
  TResult17 Res;
};

// The columns the report shows for its object: in.Res with the step at
// least one second and the columns of the frames (or whole frames) it has
// no values for cleared.
TResult17 ShownColumns(const TCoordinatesSpanInput& in);

// One line: the local moment (Julian day) and the object's place in the
// heliocentric ecliptic, geocentric equatorial and horizontal frames
// (distances in au; the Moon's geocentric and horizontal ones in km).
struct TCoordinatesSpanRow {
  double LocalJd = 0;
  TVector3 Helio, Geo, Hor;
};

// The report's lines from StartJD to EndJD (at least one line).  The long-run
// guard of the sink may stop it; the stop lines then end the list.  rows:
// when given, receives the values each line was written from.
QStringList BuildCoordinatesSpanReport(const TCoordinatesSpanInput& in, const TReportSink& sink = {},
                                       std::vector<TCoordinatesSpanRow>* rows = nullptr);
