#include "core/sidereal_time.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/scalar_math.h"

double GreenwichSiderealTime(double mjdUt) {
  const double mjd0 = std::trunc(mjdUt);
  const double ut = 86400.0 * (mjdUt - mjd0);
  const double t0 = (mjd0 - kMjdJ2000) / kDaysPerCentury;
  const double t = (mjdUt - kMjdJ2000) / kDaysPerCentury;
  const double gmst = 24110.54841 + 8640184.812866 * t0 + 1.0027379093 * ut + (0.093104 - 6.2e-6 * t) * t * t;
  const double rad = (kTwoPi / 86400.0) * Modulo(gmst, 86400.0);
  // The scaling may round a value just below 86400 s up to a full turn.
  return rad >= kTwoPi ? 0.0 : rad;
}

double LocalSiderealTurns(double longitude, double jdUt) {
  return (GreenwichSiderealTime(jdUt - kJdMinusMjd) + longitude) / kTwoPi;
}
