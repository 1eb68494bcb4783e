#include "core/horizon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/refraction.h"
#include "core/sidereal_time.h"
#include "test_helpers.h"
#include "core/astro_constants.h"

namespace {
}

TEST(Horizon, EquatorAndMeridianAtZeroLatitudeIsZenith) {
  const THorizontal h = EquToHorizon(0.0, 0.0, 0.0);
  EXPECT_NEAR(h.Alt, kPi / 2, 1e-12);
  EXPECT_NEAR(h.Az, 0.0, 1e-12);
}

TEST(Horizon, AzimuthCountsFromSouthThroughWest) {
  struct Case {
    double dec, tau, lat;  // degrees
    double az, alt;        // degrees expected
  };
  const Case cases[] = {
      // On the meridian south of the zenith: azimuth 0, altitude 90 - lat + dec.
      {0, 0, 50, 0, 40},
      {20, 0, 50, 0, 60},
      // The pole stands at the latitude's altitude, due north (azimuth 180).
      {90, 37, 50, 180, 50},
      // Equator at hour angle +6 h sets due west: azimuth +90, altitude 0.
      {0, 90, 50, 90, 0},
      // ... and rises due east at -6 h.
      {0, -90, 50, 270, 0},
      // Below the pole: lower culmination of a circumpolar star.
      {70, 180, 50, 180, 30},
  };
  for (const Case& c : cases) {
    const THorizontal h = EquToHorizon(c.dec * kDeg, c.tau * kDeg, c.lat * kDeg);
    EXPECT_NEAR(h.Alt / kDeg, c.alt, 1e-9) << c.dec << " " << c.tau << " " << c.lat;
    double az = h.Az / kDeg;
    if (c.az == 0 && az > 359) az -= 360;
    EXPECT_NEAR(az, c.az, 1e-9) << c.dec << " " << c.tau << " " << c.lat;
  }
  // A small positive hour angle gives a small positive azimuth.
  const THorizontal west = EquToHorizon(0.0, 0.01, 50 * kDeg);
  EXPECT_GT(west.Az, 0.0);
  EXPECT_LT(west.Az, 0.1);
}

TEST(Horizon, MeeusExample13b) {
  // Meeus, "Astronomical Algorithms", example 13.b: Venus at USNO
  // (lat 38deg55'17", lon 77deg03'56" W), hour angle 64.352133 deg,
  // dec -6deg43'11.61": azimuth 68.0337 deg (from south), altitude 15.1249 deg.
  const double lat = (38 + 55.0 / 60 + 17.0 / 3600) * kDeg;
  const double dec = -(6 + 43.0 / 60 + 11.61 / 3600) * kDeg;
  const THorizontal h = EquToHorizon(dec, 64.352133 * kDeg, lat);
  EXPECT_NEAR(h.Az / kDeg, 68.0337, 1e-4);
  EXPECT_NEAR(h.Alt / kDeg, 15.1249, 1e-4);
}

TEST(Horizon, FromEquatorialUsesLocalHourAngle) {
  const double mjd = 46895.0 + 0.3, lat = 0.7, lon = -1.2, ra = 2.5, dec = 0.3;
  const THorizontal h = HorizonFromEquatorial(lat, lon, dec, ra, mjd);
  const THorizontal e = EquToHorizon(dec, GreenwichSiderealTime(mjd) + lon - ra, lat);
  EXPECT_DOUBLE_EQ(h.Az, e.Az);
  EXPECT_DOUBLE_EQ(h.Alt, e.Alt);

  const TVector3 v = VecFromPolar(TSpherical{ra, dec, 384400.0});
  const TVector3 hv = HorizonVector(v, lat, lon, mjd);
  EXPECT_NEAR(hv.phi, h.Az, 1e-12);
  EXPECT_NEAR(hv.theta, h.Alt, 1e-12);
  EXPECT_NEAR(hv.r, 384400.0, 1e-8);
  ExpectPolarConsistent(hv);
}

TEST(Horizon, MapHorizontalNegatesAzimuthAndRefracts) {
  const double jd = 2451545.0, lat = 0.9, lon = 0.5, ra = 1.0, dec = 0.2;
  const THorizontal h = HorizonFromEquatorial(lat, lon, dec, ra, jd - 2400000.5);
  const TMapHorizontal plain = MapHorizontal(ra, dec, false, lat, lon, jd);
  EXPECT_DOUBLE_EQ(plain.A, -h.Az);
  EXPECT_DOUBLE_EQ(plain.Alt, h.Alt);
  const TMapHorizontal refr = MapHorizontal(ra, dec, true, lat, lon, jd);
  EXPECT_DOUBLE_EQ(refr.A, -h.Az);
  EXPECT_DOUBLE_EQ(refr.Alt, RefractTrueToApparent(10, 1010, h.Alt));
}
