#include "core/vector3.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(Vector3, PolarFormOfSpecialVectors) {
  const TVector3 zero = VecFromCartesian(0, 0, 0);
  EXPECT_EQ(zero.phi, 0.0);
  EXPECT_EQ(zero.theta, 0.0);
  EXPECT_EQ(zero.r, 0.0);
  const TVector3 down = VecFromCartesian(0, -1, 0);
  EXPECT_DOUBLE_EQ(down.phi, 1.5 * std::numbers::pi);
  EXPECT_EQ(down.theta, 0.0);
  EXPECT_DOUBLE_EQ(down.r, 1.0);
}

#include <cmath>

#include "test_helpers.h"

TEST(Vector3, PolarFormOfAxes) {
  struct Case {
    double x, y, z, phi, theta, r;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {0, 0, 1, 0, pi / 2, 1},       {0, 0, -2, 0, -pi / 2, 2},   {1, 0, 0, 0, 0, 1},
      {-1, 0, 0, pi, 0, 1},          {0, 1, 0, pi / 2, 0, 1},     {0, -1, 0, 1.5 * pi, 0, 1},
      // atan2 + 2pi rounds to exactly 2pi here; the range is half-open.
      {1, -1e-300, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const TVector3 v = VecFromCartesian(c.x, c.y, c.z);
    ExpectPolarConsistent(v, 0.0);
    EXPECT_DOUBLE_EQ(v.phi, c.phi) << c.x << " " << c.y << " " << c.z;
    EXPECT_DOUBLE_EQ(v.theta, c.theta);
    EXPECT_DOUBLE_EQ(v.r, c.r);
  }
}

TEST(Vector3, FromPolarKeepsACanonicalPolarForm) {
  const double pi = std::numbers::pi;
  // Unreduced longitudes, as the series deliver them, are reduced into [0, 2pi).
  for (double phi : {-0.5, 2 * pi, 7.0, -40.0, 1e6}) {
    const TVector3 v = VecFromPolar(TSpherical{phi, 0.3, 2.0});
    ExpectPolarConsistent(v, 1e-9);
    EXPECT_NEAR(std::cos(v.phi), std::cos(phi), 1e-9);
    EXPECT_NEAR(std::sin(v.phi), std::sin(phi), 1e-9);
    EXPECT_EQ(v.theta, 0.3);
    EXPECT_EQ(v.r, 2.0);
  }
  // A triple that is no polar form gets the one of its Cartesian components.
  const TSpherical odd[] = {{1.0, 0.2, -3.0}, {1.0, 2.0, 1.0}, {1.0, -4.0, 1.0}, {0.7, 0.4, 0.0}};
  for (const TSpherical& s : odd) {
    const TVector3 v = VecFromPolar(s);
    ExpectPolarConsistent(v, 1e-12);
    EXPECT_GE(v.r, 0.0);
  }
  // An exact canonical triple is stored as given.
  const TVector3 v = VecFromPolar(TSpherical{1.25, -0.5, 3.0});
  EXPECT_EQ(v.phi, 1.25);
  EXPECT_EQ(v.theta, -0.5);
  EXPECT_EQ(v.r, 3.0);
}

TEST(Vector3, OperationsRecomputeThePolarForm) {
  const TVector3 a = VecFromPolar(TSpherical{0.4, 0.1, 2.0});
  const TVector3 b = VecFromCartesian(-1.0, 0.5, 3.0);
  const TVector3 results[] = {VecAdd(a, b),         VecSub(a, b),       VecNeg(a), VecScale(a, -2.5),
                              VecDivide(b, 4.0),    MatVec(RotZ(2.0), a), MatVec(RotX(-1.0), b),
                              MatVec(MatMul(RotY(0.3), Transposed(RotY(0.3))), a)};
  for (const TVector3& v : results) ExpectPolarConsistent(v);
  EXPECT_NEAR(Dot(a, b), a.x * b.x + a.y * b.y + a.z * b.z, 1e-15);
  EXPECT_NEAR(Norm(a), 2.0, 1e-15);
  // RotZ(a) turns the frame: a point at longitude phi ends at phi - a.
  EXPECT_NEAR(MatVec(RotZ(0.3), a).phi, 0.1, 1e-12);
}
