#include "calculations/elongation_geometry.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/frames.h"
#include "core/phase_geometry.h"
#include "core/scalar_math.h"
#include "theories/service/compute_object_coordinates.h"

TElongation ElongationFromPositions(const TVector3& body, const TVector3& earth) {
  const TPhaseGeometry g = PhaseGeometry(body, earth);
  TElongation e;
  e.E = g.Elongation;
  e.i = g.PhaseAngle;
  e.k = g.Fraction;
  const TVector3 seen = VecSub(body, earth);
  const TVector3 sun = VecNeg(earth);
  e.D = Modulo(seen.phi - sun.phi, kTwoPi);
  e.Morning = e.D > kPi;
  return e;
}

TElongation ElongationAt(const TAstroTr& options, TBody body, double lat, double lon, double deltaT, double jd) {
  TVector3 earth, geo, horizon;
  ComputeObjectCoordinates(options, obEarth, lat, lon, deltaT, jd, jd, earth, geo, horizon);
  TVector3 helio;
  ComputeObjectCoordinates(options, body, lat, lon, deltaT, jd, jd, helio, geo, horizon);
  if (body == obMoon) {
    const double T = (jd - 2451545.0) / 36525.0;
    helio = VecAdd(earth, VecDivide(MatVec(EquToEclMatrix(T), geo), kAuKm));
  }
  return ElongationFromPositions(helio, earth);
}
