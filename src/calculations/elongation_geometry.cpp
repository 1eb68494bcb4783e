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
  if (body == obMoon) {
    // The Earth's heliocentric vector has no nutation: nor may the Moon's,
    // or the two would stand in frames up to 17" apart.  Both are referred
    // to the equinox the options ask for, and both are the places of the
    // moment, as the planets' heliocentric ones are (no light time).
    TAstroTr mean = options;
    mean.Nut = false;
    mean.Light = false;
    ComputeObjectCoordinates(mean, body, lat, lon, deltaT, jd, jd, helio, geo, horizon);
    const double jdE = jd + deltaT / 86400.0;
    const double T = JulianCenturies(EquinoxTargetJd(options.Equinox, jdE));
    helio = VecAdd(earth, VecDivide(MatVec(EquToEclMatrix(T), geo), kAuKm));
  } else {
    ComputeObjectCoordinates(options, body, lat, lon, deltaT, jd, jd, helio, geo, horizon);
  }
  return ElongationFromPositions(helio, earth);
}

TElongation ApparentElongationAt(const TAstroTr& options, TBody body, double deltaT, double jd) {
  TAstroTr o = options;
  o.Light = true;
  o.Nut = false;  // the nutation in longitude is common to both places
  o.Parallax = false;
  o.Equinox = "Now";
  TVector3 helio, sun, place, horizon;
  ComputeObjectCoordinates(o, obSun, 0.0, 0.0, deltaT, jd, jd, helio, sun, horizon);
  ComputeObjectCoordinates(o, body, 0.0, 0.0, deltaT, jd, jd, helio, place, horizon);
  if (body == obMoon) place = VecDivide(place, kAuKm);
  const TMatrix3 toEcliptic = EquToEclMatrix(JulianCenturies(jd + deltaT / 86400.0));
  sun = MatVec(toEcliptic, sun);
  place = MatVec(toEcliptic, place);
  TElongation e;
  const auto angleBetween = [](const TVector3& a, const TVector3& b) {
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), Dot(a, b));
  };
  e.E = angleBetween(place, sun);
  e.i = angleBetween(VecNeg(place), VecSub(sun, place));
  e.k = (1.0 + std::cos(e.i)) / 2.0;
  e.D = Modulo(place.phi - sun.phi, kTwoPi);
  e.Morning = e.D > kPi;
  return e;
}
