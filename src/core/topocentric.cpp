#include "core/topocentric.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/sidereal_time.h"

TVector3 ObserverSite(double lon, double lat) {
  constexpr double e2 = kEarthFlattening * (2.0 - kEarthFlattening);
  const double sinLat = std::sin(lat), cosLat = std::cos(lat);
  const double n = kEarthRadiusKm / std::sqrt(1.0 - e2 * sinLat * sinLat);
  return VecFromCartesian(n * cosLat * std::cos(lon), n * cosLat * std::sin(lon), (1.0 - e2) * n * sinLat);
}

TVector3 Topocentric(const TVector3& v, double lat, double lon, double mjdUt, bool trueEquinox) {
  const TVector3 site = MatVec(RotZ(-GreenwichSiderealTime(mjdUt, trueEquinox)), ObserverSite(lon, lat));
  return VecSub(v, site);
}
