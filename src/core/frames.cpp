#include "core/frames.h"

#include "core/astro_constants.h"

double Obliquity(double t) {
  return (23.43929111 - (46.8150 * t + 0.00059 * t * t - 0.001813 * t * t * t) / 3600.0) * kRadPerDeg;
}

TMatrix3 EquToEclMatrix(double t) { return RotX(Obliquity(t)); }

TMatrix3 EclToEquMatrix(double t) { return Transposed(EquToEclMatrix(t)); }
