#include "theories/service/star_place.h"

#include <algorithm>
#include <cmath>

#include "core/astro_constants.h"
#include "core/frames.h"
#include "core/nutation.h"
#include "core/precession.h"
#include "core/scalar_math.h"
#include "theories/mp/kepler_orbit.h"
#include "theories/service/compute_object_coordinates.h"

TStarPlaceTransform StarPlaceTransform(const TAstroTr& options, double jdE) {
  const double T = JulianCenturies(jdE);
  TStarPlaceTransform s;
  // To the mean equator of date, as a body of a J2000.0 theory is carried
  // by the service; the true equator with nutation.
  TMatrix3 m = PrecessionMatrixEqu(0.0, T);
  if (options.Nut) m = MatMul(NutationMatrix(T), m);
  const double target = EquinoxTargetJd(options.Equinox, jdE);
  if (std::fabs(target - jdE) > 1.0) m = MatMul(PrecessionMatrixEqu(T, JulianCenturies(target)), m);
  s.Rotation = m;
  if (options.Light) {
    // The Earth's velocity of the Kepler orbit the light-time correction of
    // the bodies uses, ecliptic of date -> J2000.0 equator.
    const TVector3 v = MatVec(PrecessionMatrixEqu(T, 0.0), MatVec(EclToEquMatrix(T), KeplerVelocity(3, T)));
    s.Aberration = VecDivide(v, kLightAuPerDay);
  }
  return s;
}

TVector3 ApplyStarPlace(const TStarPlaceTransform& transform, const TVector3& j2000) {
  TVector3 u = VecAdd(j2000, transform.Aberration);
  u = VecDivide(u, Norm(u));
  return MatVec(transform.Rotation, u);
}

void ApplyStarPlace(const TStarPlaceTransform& transform, double x, double y, double z, double& ra, double& dec) {
  x += transform.Aberration.x;
  y += transform.Aberration.y;
  z += transform.Aberration.z;
  const double (&m)[3][3] = transform.Rotation.m;
  const double px = m[0][0] * x + m[0][1] * y + m[0][2] * z;
  const double py = m[1][0] * x + m[1][1] * y + m[1][2] * z;
  const double pz = m[2][0] * x + m[2][1] * y + m[2][2] * z;
  ra = std::atan2(py, px);
  if (ra < 0) ra += kTwoPi;
  dec = std::atan2(pz, std::hypot(px, py));
}

double StarPlaceDifference(const TStarPlaceTransform& a, const TStarPlaceTransform& b) {
  double d = std::max({std::fabs(a.Aberration.x - b.Aberration.x), std::fabs(a.Aberration.y - b.Aberration.y),
                       std::fabs(a.Aberration.z - b.Aberration.z)});
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) d = std::max(d, std::fabs(a.Rotation.m[i][k] - b.Rotation.m[i][k]));
  // Each component of the place sums three elements times the components
  // of a unit vector, and the aberration adds to all three.
  return 3.0 * d;
}

TVector3 StarPlace(const TAstroTr& options, double ra, double dec, double jdE) {
  return ApplyStarPlace(StarPlaceTransform(options, jdE), VecFromPolar(TSpherical{ra, dec, 1.0}));
}
