#include "calculators/geocentric_coordinates.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/frames.h"
#include "core/horizon.h"
#include "core/nutation.h"
#include "core/topocentric.h"
#include "theories/mp/planet_position.h"
#include "theories/mp/sun_position.h"

namespace {

constexpr double kKmPerAuHere = 149597870.0;

TVector3 TopocentricAu(const TVector3& v, double lat, double lon, double mjd, bool trueEquinox) {
  return VecScale(Topocentric(VecScale(v, kKmPerAuHere), lat, lon, mjd, trueEquinox), 1.0 / kKmPerAuHere);
}

}  // namespace

TGeocentricResult ComputeGeocentric(const TGeocentricInput& in) {
  const double T = (in.Jd - 2451545.0) / 36525.0;
  const double mjd = in.Jd - 2400000.5;
  const TVector3 ecl = VecSub(in.Object, in.Earth);
  TVector3 equ = MatVec(EclToEquMatrix(T), ecl);
  if (in.Nutation) equ = MatVec(NutationMatrix(T), equ);
  // With nutation the place is on the true equinox: the Earth's rotation is
  // counted from it by the apparent sidereal time.
  if (in.Parallax) equ = TopocentricAu(equ, in.Latitude, in.Longitude, mjd, in.Nutation);
  TGeocentricResult r;
  if (in.Equatorial) {
    r.Geocentric = equ;
  } else if (!in.Nutation && !in.Parallax) {
    r.Geocentric = ecl;
  } else {
    const double eps = Obliquity(T) + (in.Nutation ? NutationAngles(T).DeltaEps : 0.0);
    r.Geocentric = MatVec(RotX(eps), equ);
  }
  r.Horizontal = HorizonVector(equ, in.Latitude, in.Longitude, mjd, in.Nutation);
  return r;
}

void PlanetVectors(int planet, double jd, bool lightTime, TVector3& earth, TVector3& object) {
  double T = (jd - 2451545.0) / 36525.0;
  if (lightTime) {
    const TVector3 geo = VecAdd(PlanetPosition(planet, T), SunPosition(T));
    T -= Norm(geo) / kLightAuPerDay / 36525.0;
  }
  earth = PlanetPosition(3, T);
  object = PlanetPosition(planet, T);
}
