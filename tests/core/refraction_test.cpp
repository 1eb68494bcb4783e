#include "core/refraction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_helpers.h"

TEST(Refraction, ReferenceValuesAtStandardConditions) {
  // At 10 degC and 1010 mbar the scale is exactly 1/60 (arcminutes).
  EXPECT_NEAR(RefractTrueToApparent(10, 1010, 0.0) / kDeg, 0.4831, 1e-4);
  EXPECT_NEAR(RefractApparentToTrue(10, 1010, 0.0) / kDeg, -34.341 / 60.0, 1e-12);
  // The zenith stays there (Bennett's residue is a few milliarcseconds).
  EXPECT_NEAR(RefractTrueToApparent(10, 1010, 90 * kDeg), 90 * kDeg, 1e-8);
  EXPECT_LE(RefractTrueToApparent(10, 1010, 89.999 * kDeg), 90 * kDeg);
  // Bennett at 45 deg: about 1'.
  EXPECT_NEAR((RefractTrueToApparent(10, 1010, 45 * kDeg) - 45 * kDeg) / kDeg * 60, 1.0, 0.02);
}

TEST(Refraction, NothingBelowMinusFiveDegrees) {
  for (double a : {-5.0, -5.0001, -30.0, -90.0}) {
    EXPECT_EQ(RefractTrueToApparent(10, 1010, a * kDeg), a * kDeg) << a;
    EXPECT_EQ(RefractApparentToTrue(10, 1010, a * kDeg), a * kDeg) << a;
  }
}

TEST(Refraction, BranchesJoinContinuously) {
  // Each piece of either direction meets its neighbour at the boundary.
  const double eps = 1e-9;
  for (double b : {-3.54, -5.0}) {
    EXPECT_NEAR(RefractTrueToApparent(10, 1010, (b + eps) * kDeg), RefractTrueToApparent(10, 1010, (b - eps) * kDeg),
                1e-4 * kDeg)
        << b;
  }
  // (Saemundsson's formula and the low-altitude fit meet at 0.22879 deg with
  // a step of 0.67'; only the lower joins are continuous.)
  for (double b : {-3.21783, -5.0}) {
    EXPECT_NEAR(RefractApparentToTrue(10, 1010, (b + eps) * kDeg), RefractApparentToTrue(10, 1010, (b - eps) * kDeg),
                2e-4 * kDeg)
        << b;
  }
  // The true altitude -3.54 deg appears at -3.21783 deg.
  EXPECT_NEAR(RefractTrueToApparent(10, 1010, -3.54 * kDeg) / kDeg, -3.21783, 2e-4);
}

TEST(Refraction, DirectionsAreNearInverses) {
  for (double h = -4.9; h < 89.9; h += 0.7) {
    const double app = RefractTrueToApparent(10, 1010, h * kDeg);
    EXPECT_GE(app, h * kDeg) << h;
    EXPECT_NEAR(RefractApparentToTrue(10, 1010, app) / kDeg, h, 0.02) << h;
  }
}

TEST(Refraction, ScalesWithPressureAndTemperature) {
  const double r0 = RefractTrueToApparent(10, 1010, 10 * kDeg) - 10 * kDeg;
  const double rLow = RefractTrueToApparent(10, 505, 10 * kDeg) - 10 * kDeg;
  const double rHot = RefractTrueToApparent(20, 1010, 10 * kDeg) - 10 * kDeg;
  EXPECT_NEAR(rLow, r0 / 2, 1e-12);
  EXPECT_NEAR(rHot, r0 * 283.0 / 293.0, 1e-12);
}
