// The accumulators of the planetary series: the tables of multiples, the
// chaining of terms in powers of T, the phase, and the rows that the
// published tables place outside their series' bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "theories/mp/pert.h"

namespace {

constexpr double kM = 0.7310, kM1 = -2.2270, kT = 0.83;

// Accumulates a single unit cosine term and a unit sine term and returns the
// pair (dl, dr) = (cos, sin) of the term's argument.
template <class TAcc>
std::pair<double, double> Unit(TAcc& acc, int I, int i1) {
  acc.Term(I, i1, 0, 1, 0, 0, 1, 0, 0);
  return {acc.dl, acc.dr};
}

TEST(Pert, TermsAreCosineAndSineOfTheCombinedArgument) {
  for (int I = 0; I <= 7; ++I) {
    for (int i1 = -6; i1 <= 0; ++i1) {
      Pert p;
      p.Init(kT, kM, 0, 7, kM1, -6, 0);
      const auto [c, s] = Unit(p, I, i1);
      EXPECT_NEAR(c, std::cos(I * kM + i1 * kM1), 1e-13) << I << " " << i1;
      EXPECT_NEAR(s, std::sin(I * kM + i1 * kM1), 1e-13) << I << " " << i1;
    }
  }
}

TEST(Pert2, TermsCarryThePhase) {
  const double phi = 2 * 0.3549;
  for (int I = -2; I <= 4; ++I) {
    for (int i1 = -6; i1 <= -4; ++i1) {
      Pert2 p;
      p.Init(kT, kM, -2, 4, kM1, -6, -4, phi);
      const auto [c, s] = Unit(p, I, i1);
      EXPECT_NEAR(c, std::cos(phi + I * kM + i1 * kM1), 1e-13) << I << " " << i1;
      EXPECT_NEAR(s, std::sin(phi + I * kM + i1 * kM1), 1e-13) << I << " " << i1;
    }
  }
}

TEST(Pert2, WidestTablesStayAccurate) {
  Pert2 p;
  p.Init(kT, kM, -16, 16, kM1, -16, 16);
  const auto [c, s] = Unit(p, 16, -16);
  EXPECT_NEAR(c, std::cos(16 * kM - 16 * kM1), 1e-12);
  EXPECT_NEAR(s, std::sin(16 * kM - 16 * kM1), 1e-12);
}

TEST(Pert2, ServesZeroAndOneOutsideTheDeclaredBounds) {
  // Saturn's Jupiter series: i1 = +1 although the bounds are -6..0.
  {
    Pert2 p;
    p.Init(kT, kM, 0, 11, kM1, -6, 0);
    const auto [c, s] = Unit(p, 2, 1);
    EXPECT_NEAR(c, std::cos(2 * kM + kM1), 1e-13);
    EXPECT_NEAR(s, std::sin(2 * kM + kM1), 1e-13);
  }
  // Neptune's Uranus series: I = 0 although the bounds are 1..6.
  {
    Pert2 p;
    p.Init(kT, kM, 1, 6, kM1, -6, 0);
    const auto [c, s] = Unit(p, 0, -1);
    EXPECT_NEAR(c, std::cos(-kM1), 1e-13);
    EXPECT_NEAR(s, std::sin(-kM1), 1e-13);
  }
  // And I = -1 with bounds that start above it.
  {
    Pert2 p;
    p.Init(kT, kM, 1, 6, kM1, -6, 0);
    const auto [c, s] = Unit(p, -1, 0);
    EXPECT_NEAR(c, std::cos(-kM), 1e-13);
    EXPECT_NEAR(s, std::sin(-kM), 1e-13);
  }
}

TEST(Pert2, MultiplesBeyondTheTablesAddNothing) {
  Pert2 p;
  p.Init(kT, kM, 0, 3, kM1, -2, 0);
  p.Term(5, 0, 0, 1, 1, 1, 1, 1, 1);
  p.Term(5, 0, 1, 1, 1, 1, 1, 1, 1);
  p.Term(0, -40, 0, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(p.dl, 0.0);
  EXPECT_EQ(p.dr, 0.0);
  EXPECT_EQ(p.db, 0.0);
}

template <class TAcc>
void CheckPowersOfT() {
  // iT = 1 and 2 after iT = 0 multiply the argument's cosine and sine by T
  // and T^2 in total.
  TAcc a;
  a.Init(kT, kM, -3, 3, kM1, -3, 3);
  a.Term(2, -1, 0, 0, 0, 0, 0, 0, 0);
  a.Term(2, -1, 1, 0, 0, 0, 0, 0, 0);
  a.Term(2, -1, 2, 3.0, 5.0, -7.0, 11.0, 13.0, -17.0);
  const double u = std::cos(2 * kM - kM1) * kT * kT, v = std::sin(2 * kM - kM1) * kT * kT;
  EXPECT_NEAR(a.dl, 3.0 * u + 5.0 * v, 1e-12);
  EXPECT_NEAR(a.dr, -7.0 * u + 11.0 * v, 1e-12);
  EXPECT_NEAR(a.db, 13.0 * u - 17.0 * v, 1e-12);
}

TEST(Pert, PowersOfTChainOnThePreviousTerm) { CheckPowersOfT<Pert>(); }
TEST(Pert2, PowersOfTChainOnThePreviousTerm) { CheckPowersOfT<Pert2>(); }

TEST(Pert2, InitClearsTheSums) {
  Pert2 p;
  p.Init(kT, kM, 0, 2, kM1, -2, 0);
  p.Term(1, 0, 0, 10, 10, 10, 10, 10, 10);
  p.Init(kT, kM, 0, 2, kM1, -2, 0);
  EXPECT_EQ(p.dl, 0.0);
  EXPECT_EQ(p.dr, 0.0);
  EXPECT_EQ(p.db, 0.0);
}

}  // namespace
