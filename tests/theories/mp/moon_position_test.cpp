// The lunar series: reference position at J2000.0, the term tables of
// ILE_Pert, and the ranges of the results over the last centuries.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mp_test_helpers.h"
#include "theories/mp/ile_pert.h"
#include "theories/mp/moon_position.h"

namespace {

TEST(MoonPosition, ReferenceAtJ2000) {
  const TVector3 m = MoonPosition(0.0);
  EXPECT_NEAR(m.phi * kDeg, 223.3189, 0.6e-4);
  EXPECT_NEAR(m.theta * kDeg, 5.1709, 0.6e-4);
  EXPECT_NEAR(m.r, 402438.0, 1.0);
}

TEST(ILE_Pert, ZeroTermIsUnity) {
  ILE_Pert p;
  p.Init(0.3);
  double x = -5, y = -5;
  p.Term(0, 0, 0, 0, x, y);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 0.0);
}

TEST(ILE_Pert, NegativeMultiplesMirrorPositiveOnes) {
  ILE_Pert p;
  p.Init(-0.41);
  const int kHighest[4] = {4, 3, 4, 6};
  for (int col = 0; col < 4; ++col) {
    for (int k = 1; k <= kHighest[col]; ++k) {
      int plus[4] = {0, 0, 0, 0}, minus[4] = {0, 0, 0, 0};
      plus[col] = k;
      minus[col] = -k;
      double xp, yp, xm, ym;
      p.Term(plus[0], plus[1], plus[2], plus[3], xp, yp);
      p.Term(minus[0], minus[1], minus[2], minus[3], xm, ym);
      EXPECT_EQ(xp, xm) << col << " " << k;
      EXPECT_EQ(yp, -ym) << col << " " << k;
    }
  }
}

TEST(ILE_Pert, TermsCarryTheEccentricityFactors) {
  const double T = 0.7;
  ILE_Pert p;
  p.Init(T);
  const double facLs = 0.997504612 - 0.002495388 * T;
  double x, y;
  p.Term(2, -3, 0, 5, x, y);
  const double amp = std::pow(1.000002208, 2) * std::pow(facLs, 3);
  const double arg = 2 * p.l - 3 * p.ls + 5 * p.D;
  EXPECT_NEAR(x, amp * std::cos(arg), 1e-12);
  EXPECT_NEAR(y, amp * std::sin(arg), 1e-12);
  p.Term(0, 0, 9, 0, x, y);  // beyond the table of F
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
}

TEST(MoonPosition, StaysInItsRangesOverCenturies) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  for (double T = -3.0; T <= 1.0; T += 0.000731) {
    ILE_Pert p;
    p.Init(T);
    const double lam = p.lambda();
    EXPECT_GE(lam, 0.0);
    EXPECT_LT(lam, kTwoPi);
    const TVector3 m = MoonPosition(T);
    ASSERT_GT(m.r, 356000.0) << T;
    ASSERT_LT(m.r, 407000.0) << T;
    ASSERT_LT(std::fabs(m.theta) * kDeg, 5.33) << T;
    ASSERT_GE(m.phi, 0.0);
    ASSERT_LT(m.phi, kTwoPi);
  }
}

}  // namespace
