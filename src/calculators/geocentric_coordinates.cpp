#include "calculators/geocentric_coordinates.h"

#include <cmath>

#include "calculators/calculator_inputs.h"
#include "calculators/julian_days.h"
#include "core/astro_constants.h"
#include "core/frames.h"
#include "core/horizon.h"
#include "core/nutation.h"
#include "core/topocentric.h"
#include "theories/mp/planet_position.h"
#include "theories/mp/sun_position.h"
#include "theories/service/fitted_years.h"

namespace {

constexpr double kKmPerAuHere = 149597870.0;

TVector3 TopocentricAu(const TVector3& v, double lat, double lon, double mjd, bool trueEquinox) {
  return VecScale(Topocentric(VecScale(v, kKmPerAuHere), lat, lon, mjd, trueEquinox), 1.0 / kKmPerAuHere);
}

}  // namespace

QString GeocentricInputFault(const TGeocentricInput& in) {
  QString f = JulianDayFault(QStringLiteral("Юлианская дата"), in.Jd);
  if (f.isEmpty())
    f = RangeFault(QStringLiteral("Географическая долгота"), in.Longitude * 180 / kPi, -180, 180, QStringLiteral("°"));
  if (f.isEmpty())
    f = RangeFault(QStringLiteral("Географическая широта"), in.Latitude * 180 / kPi, -90, 90, QStringLiteral("°"));
  return f;
}

QString PolarVectorFault(const QString& name, double latDegrees, double r) {
  if (!(latDegrees >= -90 && latDegrees <= 90))
    return QStringLiteral("%1: значение \"Dec\" должно быть в пределах от -90° до 90°!").arg(name);
  if (!(r >= 0)) return QStringLiteral("%1: значение \"R\" не может быть отрицательным!").arg(name);
  return QString();
}

bool FiniteVector(const TVector3& v) {
  for (double x : {v.x, v.y, v.z, v.phi, v.theta, v.r})
    if (!std::isfinite(x)) return false;
  return true;
}

QString FarMomentWarning(double jd) {
  if (WithinFittedYears(jd)) return QString();
  return QStringLiteral("Внимание: момент вне -4000...+8000 гг., на которых построены теории движения; "
                        "положения за этими пределами - экстраполяция, их точность неизвестна.");
}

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
  if (!FiniteVector(r.Geocentric) || !FiniteVector(r.Horizontal)) {
    r = TGeocentricResult{};
    r.Error = kResultNotFinite;
  }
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
