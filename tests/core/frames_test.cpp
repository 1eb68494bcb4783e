#include "core/frames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/nutation.h"
#include "core/precession.h"
#include "test_helpers.h"

TEST(Frames, ObliquityAtJ2000) {
  EXPECT_NEAR(Obliquity(0.0), 23.43929111 * kDeg, 1e-15);
  // 46.815" per century decrease, nearly linear.
  EXPECT_NEAR((Obliquity(0.0) - Obliquity(1.0)) / kArcsec, 46.8150 + 0.00059 - 0.001813, 1e-6);
}

TEST(Frames, EclipticEquatorialRotationsAreInverse) {
  for (double t : {-20.0, -1.0, 0.0, 0.25, 10.0}) {
    ExpectMatrixNear(MatMul(EclToEquMatrix(t), EquToEclMatrix(t)), Identity(), 1e-15);
  }
  // The celestial pole lies at ecliptic latitude 90 deg - obliquity, longitude 90 deg.
  const TVector3 pole = MatVec(EquToEclMatrix(0.0), VecFromCartesian(0, 0, 1));
  EXPECT_NEAR(pole.theta, 0.5 * std::numbers::pi - Obliquity(0.0), 1e-12);
  EXPECT_NEAR(pole.phi, 0.5 * std::numbers::pi, 1e-12);
}

TEST(Precession, SameEquinoxIsIdentity) {
  for (double t : {-5.0, 0.0, 0.37}) {
    ExpectMatrixNear(PrecessionMatrixEqu(t, t), Identity(), 1e-15);
    ExpectMatrixNear(PrecessionMatrixEcl(t, t), Identity(), 1e-15);
  }
  TVector3 v = VecFromCartesian(1.5, -2.0, 0.25);
  v.vx = 7.0;
  const TVector3 same = PrecessVector(v, psEquatorial, 2451545.0, 2451545.0);
  EXPECT_EQ(same.x, v.x);
  EXPECT_EQ(same.y, v.y);
  EXPECT_EQ(same.z, v.z);
  EXPECT_EQ(same.vx, 7.0);
}

TEST(Precession, GeneralPrecessionInLongitudeOverOneCentury) {
  // The vernal equinox of J2000 moves forward in longitude by p = 5029.0966"
  // per century, and the ecliptic tilts by pi = 47.0" about a node near
  // longitude 174.6 deg, lifting that point by pi * sin(5.4 deg) ~ 4.4".
  const TVector3 v = MatVec(PrecessionMatrixEcl(0.0, 1.0), VecFromCartesian(1, 0, 0));
  EXPECT_NEAR(v.phi / kArcsec, 5029.0966 + 1.11113, 1.0);
  EXPECT_NEAR(v.theta / kArcsec, (47.0029 - 0.03302) * std::sin(5.37 * kDeg), 0.1);
}

TEST(Precession, EclipticAndEquatorialFormsAgree) {
  // Two independent angle sets for the same rotation: a typo in either shows
  // up as a mismatch far above the 1e-9 rad level of the series.
  const double cases[][2] = {{0.0, 1.0}, {0.0, -0.5}, {-2.0, 0.3}, {0.5, 0.51}, {1.0, -3.0}};
  for (const auto& c : cases) {
    const TMatrix3 viaEcl =
        MatMul(EclToEquMatrix(c[1]), MatMul(PrecessionMatrixEcl(c[0], c[1]), EquToEclMatrix(c[0])));
    ExpectMatrixNear(viaEcl, PrecessionMatrixEqu(c[0], c[1]), 5e-8 * (1.0 + std::abs(c[1] - c[0])));
  }
}

TEST(Precession, ForwardAndBackAreInverse) {
  ExpectMatrixNear(MatMul(PrecessionMatrixEqu(1.0, 0.0), PrecessionMatrixEqu(0.0, 1.0)), Identity(), 1e-9);
  ExpectMatrixNear(MatMul(PrecessionMatrixEcl(-0.5, 0.0), PrecessionMatrixEcl(0.0, -0.5)), Identity(), 1e-9);
}

TEST(Precession, PrecessVectorChoosesFrameAndKeepsLength) {
  const TVector3 v = VecFromCartesian(0.3, 0.9, -0.2);
  const double jd1950 = 2433282.5, jd2000 = 2451545.0;
  const TVector3 equ = PrecessVector(v, psEquatorial, jd2000, jd1950);
  const TVector3 ecl = PrecessVector(v, psEcliptic, jd2000, jd1950);
  const double t = (jd1950 - jd2000) / 36525.0;
  const TVector3 expEqu = MatVec(PrecessionMatrixEqu(0.0, t), v);
  const TVector3 expEcl = MatVec(PrecessionMatrixEcl(0.0, t), v);
  EXPECT_NEAR(equ.x, expEqu.x, 1e-15);
  EXPECT_NEAR(equ.y, expEqu.y, 1e-15);
  EXPECT_NEAR(ecl.x, expEcl.x, 1e-15);
  EXPECT_NEAR(ecl.z, expEcl.z, 1e-15);
  EXPECT_NEAR(equ.r, v.r, 1e-14);
  EXPECT_GT(std::abs(equ.x - ecl.x), 1e-6);
}

TEST(Precession, FK4PoleOfB1950) {
  // Precession J2000 -> B1950 of the J2000 pole: the pole of 1950 lies at
  // declination 90 deg - theta(50 yr) ~ 90 deg - 1002.26"; published
  // theta_A = 2004.3109" per century.
  const double t = (2433282.4235 - 2451545.0) / 36525.0;
  const TVector3 pole = MatVec(PrecessionMatrixEqu(0.0, t), VecFromCartesian(0, 0, 1));
  EXPECT_NEAR((0.5 * std::numbers::pi - pole.theta) / kArcsec, 1002.26, 0.1);
}

TEST(Nutation, AnglesAtJ2000) {
  const TNutationAngles a = NutationAngles(0.0);
  EXPECT_NEAR(a.DeltaPsi / kArcsec, -14.031, 0.001);
  EXPECT_NEAR(a.DeltaEps / kArcsec, -5.767, 0.001);
}

TEST(Nutation, MatrixShiftsEquinoxByDeltaPsi) {
  // True longitude = mean longitude + dpsi, so the mean equinox seen in the
  // true frame has right ascension dpsi*cos(eps) and declination
  // dpsi*sin(eps) (to first order).
  const double t = 0.0;
  const TNutationAngles a = NutationAngles(t);
  const double eps = 0.4090928;
  const TMatrix3 n = NutationMatrix(t);
  const TVector3 e = MatVec(n, VecFromCartesian(1, 0, 0));
  double ra = e.phi > std::numbers::pi ? e.phi - 2.0 * std::numbers::pi : e.phi;
  EXPECT_NEAR(ra, a.DeltaPsi * std::cos(eps), 5e-9);
  EXPECT_NEAR(e.theta, a.DeltaPsi * std::sin(eps), 5e-9);
  ExpectMatrixNear(MatMul(Transposed(n), n), Identity(), 1e-15);
}

TEST(Nutation, AgreesWithFullSeriesWithinTruncation) {
  // Meeus, "Astronomical Algorithms", example 22.a: 1987 April 10, 0h TD,
  // full IAU 1980 series dpsi = -3.788", deps = +9.443".  The five-term
  // series leaves out terms that sum to a few tenths of an arcsecond.
  const double t = (2446895.5 - 2451545.0) / 36525.0;
  const TNutationAngles a = NutationAngles(t);
  EXPECT_NEAR(a.DeltaPsi / kArcsec, -3.788, 0.5);
  EXPECT_NEAR(a.DeltaEps / kArcsec, 9.443, 0.5);
}
