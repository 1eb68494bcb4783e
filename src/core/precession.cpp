#include "core/precession.h"

#include "core/astro_constants.h"
#include "core/scalar_math.h"

TMatrix3 PrecessionMatrixEcl(double t1, double t2) {
  const double dt = t2 - t1;
  const double bigPi = 174.876383889 * kRadPerDeg +
                       (((3289.4789 + 0.60622 * t1) * t1) + ((-869.8089 - 0.50491 * t1) + 0.03536 * dt) * dt) *
                           kRadPerArcsec;
  const double pi = ((47.0029 - (0.06603 - 0.000598 * t1) * t1) + ((-0.03302 + 0.000598 * t1) + 0.000060 * dt) * dt) *
                    dt * kRadPerArcsec;
  const double p = ((5029.0966 + (2.22226 - 0.000042 * t1) * t1) + ((1.11113 - 0.000042 * t1) - 0.000006 * dt) * dt) *
                   dt * kRadPerArcsec;
  return MatMul(RotZ(-(bigPi + p)), MatMul(RotX(pi), RotZ(bigPi)));
}

TMatrix3 PrecessionMatrixEqu(double t1, double t2) {
  const double dt = t2 - t1;
  const double zeta = ((2306.2181 + (1.39656 - 0.000139 * t1) * t1) + ((0.30188 - 0.000344 * t1) + 0.017998 * dt) * dt) *
                      dt * kRadPerArcsec;
  const double z = zeta + ((0.79280 + 0.000411 * t1) + 0.000205 * dt) * dt * dt * kRadPerArcsec;
  const double theta = ((2004.3109 - (0.85330 + 0.000217 * t1) * t1) - ((0.42665 + 0.000217 * t1) + 0.041833 * dt) * dt) *
                       dt * kRadPerArcsec;
  return MatMul(RotZ(-z), MatMul(RotY(theta), RotZ(-zeta)));
}

TVector3 PrecessVector(const TVector3& v, int system, double jdFrom, double jdTo) {
  const double t1 = JulianCenturies(jdFrom);
  const double t2 = JulianCenturies(jdTo);
  if (t2 == t1) return v;
  return MatVec(system == psEcliptic ? PrecessionMatrixEcl(t1, t2) : PrecessionMatrixEqu(t1, t2), v);
}
