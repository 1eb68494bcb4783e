#include "core/horizon.h"

#include "core/astro_constants.h"
#include "core/refraction.h"
#include "core/sidereal_time.h"

THorizontal EquToHorizon(double dec, double tau, double lat) {
  const TVector3 e = VecFromPolar(TSpherical{tau, dec, 1.0});
  const TVector3 h = MatVec(RotY(0.5 * kPi - lat), e);
  return THorizontal{h.phi, h.theta};
}

THorizontal HorizonFromEquatorial(double lat, double lon, double dec, double ra, double mjdUt, bool trueEquinox) {
  return EquToHorizon(dec, GreenwichSiderealTime(mjdUt, trueEquinox) + lon - ra, lat);
}

TVector3 HorizonVector(const TVector3& v, double lat, double lon, double mjdUt, bool trueEquinox) {
  const TVector3 e = VecFromPolar(TSpherical{GreenwichSiderealTime(mjdUt, trueEquinox) + lon - v.phi, v.theta, v.r});
  return MatVec(RotY(0.5 * kPi - lat), e);
}

TMapHorizontal MapHorizontal(double ra, double dec, bool refraction, double lat, double lon, double jdUt,
                             bool trueEquinox) {
  const THorizontal h = HorizonFromEquatorial(lat, lon, dec, ra, jdUt - kJdMinusMjd, trueEquinox);
  TMapHorizontal m{-h.Az, h.Alt};
  // 10 degC and 1010 mbar make the refraction scale exactly 1/60.
  if (refraction) m.Alt = RefractTrueToApparent(10.0, 1010.0, m.Alt);
  return m;
}
