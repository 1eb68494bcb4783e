#include "core/scalar_math.h"

#include <climits>
#include <cmath>

#include "core/astro_constants.h"

namespace {

// Converts an already integral double to int without undefined behaviour.
int SaturatedInt(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

}  // namespace

int FloorInt(double x) { return SaturatedInt(std::floor(x)); }

double FracPart(double x) {
  // floor() rather than FloorInt so that huge arguments keep working.
  const double f = x - std::floor(x);
  // A tiny negative x gives x + 1 == 1.0 after rounding; 1 and 0 are the
  // same point of the circle, and callers rely on the half-open range.
  return f >= 1.0 ? 0.0 : f;
}

double Modulo(double x, double y) {
  const double m = y * FracPart(x / y);
  return (y > 0.0 && m >= y) ? 0.0 : m;
}

double SinTurns(double x) { return std::sin(kTwoPi * FracPart(x)); }

double DegFromDms(int d, int m, double s) {
  const double sign = (d < 0 || m < 0 || s < 0.0) ? -1.0 : 1.0;
  return sign * (std::fabs(static_cast<double>(d)) + std::fabs(static_cast<double>(m)) / 60.0 +
                 std::fabs(s) / 3600.0);
}

TDms DmsFromDeg(double x) {
  TDms r;
  r.Sign = x >= 0.0 ? '+' : '-';
  const double a = std::fabs(x);
  const double d = std::trunc(a);
  const double minutes = (a - d) * 60.0;
  const double m = std::trunc(minutes);
  r.D = SaturatedInt(d);
  r.M = SaturatedInt(m);
  r.S = (minutes - m) * 60.0;
  return r;
}

double JulianCenturies(double jd) { return (jd - kJdJ2000) / kDaysPerCentury; }
