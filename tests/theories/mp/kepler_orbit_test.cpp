// Kepler's equation, the elliptic orbit and the mean-element states.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/scalar_math.h"
#include "mp_test_helpers.h"
#include "theories/mp/kepler_orbit.h"
#include "theories/mp/planet_position.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(EccentricAnomaly, CircularOrbitGivesTheReducedMeanAnomaly) {
  for (double M : {-7.0, -1.0, 0.0, 0.5, 3.0, 6.2, 13.0, 100.0})
    EXPECT_DOUBLE_EQ(EccentricAnomaly(M, 0.0), Modulo(M, 2 * kPi)) << M;
}

TEST(EccentricAnomaly, SolvesKeplersEquation) {
  for (double e : {0.0167, 0.2056, 0.5, 0.79, 0.8, 0.9, 0.97}) {
    for (double M = -6.0; M <= 13.0; M += 0.173) {
      const double E = EccentricAnomaly(M, e);
      const double Mr = Modulo(M, 2 * kPi);
      EXPECT_NEAR(E - e * std::sin(E), Mr, 1e-12) << "e=" << e << " M=" << M;
    }
  }
}

TEST(EccentricAnomaly, HighEccentricityStartsAtAphelion) {
  // At the aphelion the start value is the root itself.
  EXPECT_DOUBLE_EQ(EccentricAnomaly(kPi, 0.95), kPi);
  // Near the perihelion the start at pi still converges.
  const double E = EccentricAnomaly(0.01, 0.99);
  EXPECT_NEAR(E - 0.99 * std::sin(E), 0.01, 1e-12);
}

TEST(EllipticOrbit, PerihelionAndEnergy) {
  const double a = 2.5, e = 0.3;
  const TKeplerState p = EllipticOrbit(kGMSun, 0.0, a, e);
  EXPECT_NEAR(p.r.x, a * (1 - e), 1e-15);
  EXPECT_NEAR(p.r.y, 0.0, 1e-15);
  for (double M : {0.0, 1.0, 2.5, 4.0}) {
    const TKeplerState s = EllipticOrbit(kGMSun, M, a, e);
    // vis-viva: v^2 = GM (2/r - 1/a)
    EXPECT_NEAR(Dot(s.v, s.v), kGMSun * (2 / Norm(s.r) - 1 / a), 1e-15) << M;
  }
}

TEST(KeplerState, SunIsAtRestAndLargeNumbersArePluto) {
  const TKeplerState sun = KeplerState(0, 0.4);
  EXPECT_EQ(Norm(sun.r), 0.0);
  EXPECT_EQ(Norm(sun.v), 0.0);
  for (int n : {10, 11, 200}) {
    const TKeplerState a = KeplerState(n, 0.4), b = KeplerState(9, 0.4);
    EXPECT_EQ(a.r.x, b.r.x);
    EXPECT_EQ(a.v.z, b.v.z);
  }
  EXPECT_EQ(Norm(KeplerVelocity(0, 1.0)), 0.0);
}

TEST(KeplerState, VelocityIsTheRateOfThePosition) {
  const double h = 0.005 / 36525.0;  // 0.005 day in centuries
  for (int n = 1; n <= 9; ++n) {
    const double T = 0.17;
    const TVector3 v = KeplerVelocity(n, T);
    // d spans 0.01 day.  The node's advance of 1.397° per century turns the
    // whole orbit with the equinox of date; the velocity leaves that out, so
    // allow its r * 6.7e-7 au/day.  The speed follows from GM and a, which
    // agree with the tabulated mean motion to a few parts in 1e4.
    const TVector3 d = VecDivide(VecSub(KeplerState(n, T + h).r, KeplerState(n, T - h).r), 0.01);
    const double tol = 6.8e-7 * Norm(KeplerState(n, T).r) + 1e-3 * Norm(v);
    EXPECT_NEAR(v.x, d.x, tol) << n;
    EXPECT_NEAR(v.y, d.y, tol) << n;
    EXPECT_NEAR(v.z, d.z, tol) << n;
  }
}

TEST(KeplerState, MeanOrbitsFollowTheSeries) {
  // The elements osculate at J2000.0 (Saturn's motion is several degrees per
  // century off its mean motion), so compare within a decade of the epoch:
  // direction within a degree (Pluto three), radius within 3%.
  for (double T : {-0.1, 0.0, 0.1}) {
    for (int n = 1; n <= 9; ++n) {
      const TVector3 k = KeplerState(n, T).r, s = PlanetPosition(n, T);
      const double cosAngle = Dot(k, s) / (Norm(k) * Norm(s));
      EXPECT_LT(std::acos(std::fmin(1.0, cosAngle)) * kDeg, n == 9 ? 3.0 : 1.0) << n << " " << T;
      EXPECT_NEAR(Norm(k) / Norm(s), 1.0, 0.03) << n << " " << T;
    }
  }
}

TEST(OrbitOrientation, IsTheProductOfThreeRotations) {
  const TMatrix3 m = OrbitOrientation(0.3, 0.2, 1.1);
  const TMatrix3 ref = MatMul(MatMul(RotZ(-0.3), RotX(-0.2)), RotZ(-1.1));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(m.m[i][j], ref.m[i][j], 1e-15);
}

}  // namespace
