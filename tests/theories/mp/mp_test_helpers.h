// Shared helpers of the Montenbruck–Pfleger tests.
#pragma once

#include <numbers>

#include "core/vector3.h"

inline constexpr double kDeg = 180.0 / std::numbers::pi;

// Longitude difference in degrees, folded into (-180, 180].
inline double LonDiffDeg(double a, double b) {
  double d = a - b;
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return d;
}
