// Small helpers shared by the core tests.
#pragma once

#include <gtest/gtest.h>

#include <numbers>

#include "core/vector3.h"

inline constexpr double kDeg = std::numbers::pi / 180.0;
inline constexpr double kArcsec = kDeg / 3600.0;

inline void ExpectMatrixNear(const TMatrix3& a, const TMatrix3& b, double tol) {
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a.m[i][k], b.m[i][k], tol) << "element " << i << "," << k;
}

inline TMatrix3 Identity() { return TMatrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }

// Checks that the stored polar form describes the stored x, y, z.
inline void ExpectPolarConsistent(const TVector3& v, double tol = 1e-12) {
  const TVector3 c = VecFromCartesian(v.x, v.y, v.z);
  EXPECT_NEAR(v.r, c.r, tol * (1.0 + c.r));
  EXPECT_NEAR(v.theta, c.theta, tol);
  if (c.r > 0 && std::abs(c.theta) < 0.5 * std::numbers::pi - 1e-9) {
    EXPECT_NEAR(v.phi, c.phi, tol);
  }
  EXPECT_GE(v.phi, 0.0);
  EXPECT_LT(v.phi, 2.0 * std::numbers::pi);
  EXPECT_GE(v.theta, -0.5 * std::numbers::pi);
  EXPECT_LE(v.theta, 0.5 * std::numbers::pi);
  EXPECT_GE(v.r, 0.0);
}
