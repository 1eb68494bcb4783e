#include "core/nutation.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/scalar_math.h"

TNutationAngles NutationAngles(double t) {
  const double ls = kTwoPi * FracPart(0.993133 + 99.997306 * t);   // mean anomaly of the Sun
  const double d = kTwoPi * FracPart(0.827362 + 1236.853087 * t);  // elongation of the Moon
  const double f = kTwoPi * FracPart(0.259089 + 1342.227826 * t);  // Moon's argument of latitude
  const double n = kTwoPi * FracPart(0.347346 - 5.372447 * t);     // Moon's ascending node
  TNutationAngles a;
  a.DeltaPsi = (-17.200 * std::sin(n) - 1.319 * std::sin(2.0 * (f - d + n)) - 0.227 * std::sin(2.0 * (f + n)) +
                0.206 * std::sin(2.0 * n) + 0.143 * std::sin(ls)) *
               kRadPerArcsec;
  a.DeltaEps = (9.203 * std::cos(n) + 0.574 * std::cos(2.0 * (f - d + n)) + 0.098 * std::cos(2.0 * (f + n)) -
                0.090 * std::cos(2.0 * n)) *
               kRadPerArcsec;
  return a;
}

TMatrix3 NutationMatrix(double t) {
  const TNutationAngles a = NutationAngles(t);
  // A simpler mean obliquity than Obliquity(); the difference is far below
  // the accuracy of the five-term series.
  const double eps = 0.4090928 - 2.2696e-4 * t;
  return MatMul(RotX(-eps - a.DeltaEps), MatMul(RotZ(-a.DeltaPsi), RotX(eps)));
}
