#include "core/topocentric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/light_time.h"
#include "core/phase_geometry.h"
#include "core/sidereal_time.h"
#include "test_helpers.h"
#include "core/astro_constants.h"

namespace {
}

TEST(ObserverSite, EquatorAndPoles) {
  const TVector3 eq = ObserverSite(0.0, 0.0);
  EXPECT_NEAR(eq.x, 6378.137, 1e-9);
  EXPECT_NEAR(eq.y, 0.0, 1e-12);
  EXPECT_NEAR(eq.z, 0.0, 1e-12);
  const double f = 1.0 / 298.257, e2 = f * (2 - f);
  const TVector3 north = ObserverSite(1.0, kPi / 2);
  EXPECT_NEAR(north.z, (1 - e2) * 6378.137 / std::sqrt(1 - e2), 1e-9);
  EXPECT_NEAR(north.z, 6356.752, 1e-3);
  EXPECT_NEAR(std::hypot(north.x, north.y), 0.0, 1e-9);
  EXPECT_NEAR(ObserverSite(0.0, -kPi / 2).z, -north.z, 1e-9);
  // East longitude turns the site towards +y.
  const TVector3 east = ObserverSite(kPi / 2, 0.0);
  EXPECT_NEAR(east.y, 6378.137, 1e-9);
  ExpectPolarConsistent(east);
}

TEST(ObserverSite, GeocentricLatitudeBelowGeographic) {
  // The ellipsoid makes the geocentric latitude smaller by up to 11.5' at 45 deg.
  const TVector3 s = ObserverSite(0.3, 45 * kDeg);
  EXPECT_NEAR((45 * kDeg - s.theta) / kDeg * 60, 11.54, 0.05);
}

TEST(Topocentric, SubtractsTheRotatedSite) {
  const double mjd = 51544.5 + 0.123, lat = 0.8, lon = 0.4;
  const double gmst = GreenwichSiderealTime(mjd);
  // A body exactly at the observer's zenith direction (geocentric).
  const TVector3 site = MatVec(RotZ(-gmst), ObserverSite(lon, lat));
  EXPECT_NEAR(site.phi, std::fmod(gmst + lon, 2 * kPi), 1e-12);
  const TVector3 moon = VecScale(VecDivide(site, site.r), 384400.0);
  const TVector3 topo = Topocentric(moon, lat, lon, mjd);
  EXPECT_NEAR(topo.r, 384400.0 - site.r, 1e-6);
  EXPECT_NEAR(topo.phi, moon.phi, 1e-12);
  EXPECT_NEAR(topo.theta, moon.theta, 1e-12);
  // The site itself is the origin of topocentric coordinates.
  EXPECT_NEAR(Topocentric(site, lat, lon, mjd).r, 0.0, 1e-9);
  // A body on the horizon is displaced by the horizontal parallax, ~57'.
  const TVector3 onHorizon = VecFromPolar(TSpherical{site.phi + kPi / 2, 0.0, 384400.0});
  const TVector3 t2 = Topocentric(onHorizon, 0.0, lon, mjd);
  EXPECT_NEAR(std::acos(Dot(t2, onHorizon) / t2.r / onHorizon.r) / kDeg * 60, 57.0, 0.1);
}

TEST(LightTime, SubtractsRelativeMotionOverLightTime) {
  // 173.14 au take exactly one day.
  const TVector3 r = VecFromCartesian(173.14, 0, 0);
  const TVector3 vBody = VecFromCartesian(0.0, 0.01, 0.0);
  const TVector3 vEarth = VecFromCartesian(0.0, -0.0172, 0.0);
  const TVector3 c = LightTimeCorrection(r, vBody, vEarth);
  EXPECT_NEAR(c.x, 173.14, 1e-12);
  EXPECT_NEAR(c.y, -(0.01 + 0.0172), 1e-15);
  ExpectPolarConsistent(c);
  // For the Sun (no motion of its own) the shift is the annual aberration,
  // about 20.5" at 1 au with the Earth's mean speed 0.0172 au/day.
  const TVector3 sun = LightTimeCorrection(VecFromCartesian(1, 0, 0), VecFromCartesian(0, 0, 0), vEarth);
  EXPECT_NEAR(std::atan2(-sun.y, sun.x) / kArcsec, 20.5, 0.1);
}

TEST(PhaseGeometry, QuadratureAndFlatTriangles) {
  const TVector3 earth = VecFromCartesian(1, 0, 0);
  const TPhaseGeometry q = PhaseGeometry(VecFromCartesian(1, 1, 0), earth);
  EXPECT_NEAR(q.Elongation, kPi / 2, 1e-12);
  EXPECT_NEAR(q.PhaseAngle, kPi / 4, 1e-12);
  EXPECT_NEAR(q.Fraction, (1 + std::sqrt(0.5)) / 2, 1e-12);

  // Opposition and both conjunctions: exact 0 or pi, never NaN from a
  // rounded cosine a hair beyond +-1.
  struct Case {
    TVector3 body;
    double elong, phase, fraction;
  };
  const Case cases[] = {
      {VecFromCartesian(5.2, 0, 0), kPi, 0, 1},           // outer planet at opposition
      {VecFromCartesian(-5.2, 0, 0), 0, 0, 1},            // outer planet in conjunction
      {VecFromCartesian(0.72, 0, 0), 0, kPi, 0},          // inferior conjunction
      {VecFromCartesian(-0.72, 0, 0), 0, 0, 1},           // superior conjunction
  };
  for (int i = 0; i < 4; ++i) {
    const TPhaseGeometry g = PhaseGeometry(cases[i].body, earth);
    EXPECT_NEAR(g.Elongation, cases[i].elong, 1e-7) << i;
    EXPECT_NEAR(g.PhaseAngle, cases[i].phase, 1e-7) << i;
    EXPECT_NEAR(g.Fraction, cases[i].fraction, 1e-12) << i;
  }
  // Nearly collinear points whose cosines round past 1.
  for (double x : {0.1, 0.3, 0.7, 1.7, 3.3, 9.9}) {
    const TVector3 e = VecFromCartesian(0.1 * 3, 0.1 * 3 * 3, 0.0);
    const TVector3 b = VecScale(e, x);
    const TPhaseGeometry g = PhaseGeometry(b, e);
    EXPECT_FALSE(std::isnan(g.Elongation)) << x;
    EXPECT_FALSE(std::isnan(g.PhaseAngle)) << x;
    EXPECT_FALSE(std::isnan(g.Fraction)) << x;
  }
}
