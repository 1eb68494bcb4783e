// Evaluation of the compiled-in planetary series shared by the Sun and the
// planets (Montenbruck & Pfleger, "Astronomy on the Personal Computer").
#pragma once

#include "theories/mp/mp_series_tables.h"

struct TSeriesSum {
  double dl = 0, dr = 0, db = 0;  // arcseconds, radius unit, arcseconds
};

// Runs every series of a body.  T: Julian centuries; M: the body's own mean
// anomaly; m[1..9]: mean anomalies of the perturbers by planet number
// (radians).  The Sun uses the accumulator with the smaller tables.
TSeriesSum SumSunSeries(const TMpBodySeries& body, double T, double M, const double* m);
TSeriesSum SumPlanetSeries(const TMpBodySeries& body, double T, double M, const double* m);
