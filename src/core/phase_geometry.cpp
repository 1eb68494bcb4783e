#include "core/phase_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding pushes the cosine of a (nearly) flat triangle slightly past +-1;
// acos would then give NaN at every conjunction and opposition.
double ClampedCos(double c) { return std::clamp(c, -1.0, 1.0); }

}  // namespace

TPhaseGeometry PhaseGeometry(const TVector3& rBody, const TVector3& rEarth) {
  const double delta = Norm(VecSub(rBody, rEarth));
  const double r = Norm(rBody);
  const double bigR = Norm(rEarth);
  TPhaseGeometry g;
  g.Elongation = std::acos(ClampedCos((delta * delta + bigR * bigR - r * r) / (2.0 * bigR * delta)));
  const double cosI = ClampedCos((delta * delta + r * r - bigR * bigR) / (2.0 * r * delta));
  g.PhaseAngle = std::acos(cosI);
  g.Fraction = 0.5 * (1.0 + cosI);
  return g;
}
