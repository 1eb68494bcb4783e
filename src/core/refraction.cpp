#include "core/refraction.h"

#include <cmath>

#include "core/astro_constants.h"

namespace {

// Arcminutes at 1010 mbar and 10 degC to degrees at the given conditions.
double RefractionScale(double tempC, double pressureMbar) {
  return (pressureMbar / 1010.0) * (283.0 / (273.0 + tempC)) / 60.0;
}

}  // namespace

double RefractTrueToApparent(double tempC, double pressureMbar, double alt) {
  const double k = RefractionScale(tempC, pressureMbar);
  const double h = alt / kRadPerDeg;
  if (h > -3.54) {
    const double r = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kRadPerDeg) + 0.0019279;
    const double app = h + k * r;
    return app > 90.0 ? 0.5 * kPi : app * kRadPerDeg;
  }
  if (h > -5.0) {
    // Bennett's value at -3.54 degrees, faded linearly to zero at -5 degrees.
    const double r0 = 1.02 / std::tan(0.052717836807691144714) + 0.0019279;
    return (h + (h + 5.0) * k * r0 / 1.46) * kRadPerDeg;
  }
  return alt;
}

double RefractApparentToTrue(double tempC, double pressureMbar, double alt) {
  const double k = RefractionScale(tempC, pressureMbar);
  const double a = alt / kRadPerDeg;
  if (a > 0.22879) {
    const double r = 1.0 / std::tan((a + 7.31 / (a + 4.4)) * kRadPerDeg) + 0.0013515;
    return (a - k * r) * kRadPerDeg;
  }
  if (a > -3.21783) {
    // Near and below the horizon Saemundsson's formula is replaced by a fit
    // that meets it at 0.22879 degrees and Bennett's inverse at -3.21783.
    const double r =
        34.341 + a * (-11.308 + a * (8.052 + a * (13.599 + a * (4.9746 + a * (0.7662 + 0.0444 * a)))));
    return (a - k * r) * kRadPerDeg;
  }
  if (a > -5.0) return (a - k * 19.301157177023292 * (a + 5.0) / 1.78217) * kRadPerDeg;
  return alt;
}
