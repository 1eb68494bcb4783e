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
