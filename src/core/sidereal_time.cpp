#include "core/sidereal_time.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/nutation.h"
#include "core/scalar_math.h"

namespace {

double ReducedTurn(double rad) {
  const double r = Modulo(rad, kTwoPi);
  // The reduction may round a value just below a full turn up to it.
  return r >= kTwoPi ? 0.0 : r;
}

}  // namespace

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

double EquationOfEquinoxes(double t) {
  // The obliquity of the nutation matrix (NutationMatrix), so that the hour
  // angle and the nutated right ascension use one equinox.
  const double eps = 0.4090928 - 2.2696e-4 * t;
  return NutationAngles(t).DeltaPsi * std::cos(eps);
}

double GreenwichApparentSiderealTime(double mjdUt) {
  // The map turns every point of a frame to the horizon at one moment: the
  // last moment's value is kept (per thread), the nutation series summed once.
  thread_local double lastMjd = std::nan(""), lastValue = 0;
  if (mjdUt == lastMjd) return lastValue;
  // UT stands for ET in the nutation's argument: Delta T moves the equation
  // of the equinoxes by far less than a microsecond of time.
  const double t = (mjdUt - kMjdJ2000) / kDaysPerCentury;
  lastValue = ReducedTurn(GreenwichSiderealTime(mjdUt) + EquationOfEquinoxes(t));
  lastMjd = mjdUt;
  return lastValue;
}

double GreenwichSiderealTime(double mjdUt, bool apparent) {
  return apparent ? GreenwichApparentSiderealTime(mjdUt) : GreenwichSiderealTime(mjdUt);
}

double LocalSiderealTurns(double longitude, double jdUt, bool apparent) {
  return (GreenwichSiderealTime(jdUt - kJdMinusMjd, apparent) + longitude) / kTwoPi;
}
