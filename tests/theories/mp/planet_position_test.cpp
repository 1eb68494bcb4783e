// The planetary series against the positions at J2000.0 quoted with the
// published routines, and the structural identities of PlanetPosition.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/precession.h"
#include "mp_test_helpers.h"
#include "theories/mp/planet_position.h"
#include "theories/mp/sun_position.h"

namespace {

struct TReference {
  const char* name;
  std::function<TVector3(double)> position;
  double lonDeg, latDeg, r;
  double rTolerance;
};

void PrintTo(const TReference& c, std::ostream* os) { *os << c.name; }

class SeriesReference : public ::testing::TestWithParam<TReference> {};

TEST_P(SeriesReference, PolarFormAtJ2000) {
  const TReference& c = GetParam();
  const TVector3 v = c.position(0.0);
  EXPECT_NEAR(LonDiffDeg(v.phi * kDeg, c.lonDeg), 0.0, 0.6e-4);
  EXPECT_NEAR(v.theta * kDeg, c.latDeg, 0.6e-4);
  EXPECT_NEAR(v.r, c.r, c.rTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, SeriesReference,
    ::testing::Values(
        TReference{"Sun", SunPosition, 280.3775, 0.77 / 3600, 0.983327, 0.6e-6},
        TReference{"Mercury", MercuryPosition, 253.7830, -3.0225, 0.466472, 0.6e-6},
        TReference{"Venus", VenusPosition, 182.6030, 3.2646, 0.720212, 0.6e-6},
        TReference{"Mars", MarsPosition, 359.4475, -1.4196, 1.391204, 0.6e-6},
        TReference{"Jupiter", JupiterPosition, 36.2948, -1.1747, 4.965397, 0.6e-6},
        TReference{"Saturn", SaturnPosition, 45.7215, -2.3032, 9.183834, 0.6e-6},
        TReference{"Uranus", UranusPosition, 316.4170, -0.6848, 19.92407, 0.6e-5},
        TReference{"Neptune", NeptunePosition, 303.9330, 0.2417, 30.12028, 0.6e-5},
        TReference{"Pluto", PlutoPosition, 250.5455, 11.1614, 30.22351, 0.6e-5}),
    [](const ::testing::TestParamInfo<TReference>& info) { return std::string(info.param.name); });

TEST(SunPosition, LatitudeInArcseconds) {
  // The only latitude the Sun has comes from the planets and the Moon.
  EXPECT_NEAR(SunPosition(0.0).theta * kDeg * 3600, 0.77, 0.006);
}

TEST(PlutoPosition, SeriesReferToB1950) {
  // Undoing the final precession gives the series' own B1950 coordinates.
  constexpr double kT1950 = -0.500002108;
  const TVector3 b1950 = MatVec(PrecessionMatrixEcl(0.0, kT1950), PlutoPosition(0.0));
  EXPECT_NEAR(b1950.phi * kDeg, 249.8468, 0.6e-4);
  EXPECT_NEAR(b1950.theta * kDeg, 11.1677, 0.6e-4);
  EXPECT_NEAR(b1950.r, 30.22351, 0.6e-5);
}

TEST(PlanetPosition, DispatchesToTheBodyRoutines) {
  const double kTimes[] = {-2.0, -0.37, 0.0, 0.2417, 1.5};
  const std::function<TVector3(double)> kRoutines[] = {
      MercuryPosition, VenusPosition, nullptr, MarsPosition, JupiterPosition,
      SaturnPosition, UranusPosition, NeptunePosition, PlutoPosition};
  for (double T : kTimes) {
    for (int n = 1; n <= 9; ++n) {
      if (n == 3) continue;
      const TVector3 a = PlanetPosition(n, T), b = kRoutines[n - 1](T);
      EXPECT_EQ(a.x, b.x) << n << " " << T;
      EXPECT_EQ(a.y, b.y) << n << " " << T;
      EXPECT_EQ(a.z, b.z) << n << " " << T;
    }
  }
}

TEST(PlanetPosition, EarthIsTheNegatedSun) {
  for (double T : {-3.0, -0.5, 0.0, 0.123, 2.0}) {
    const TVector3 e = PlanetPosition(3, T), s = SunPosition(T);
    EXPECT_EQ(e.x, -s.x);
    EXPECT_EQ(e.y, -s.y);
    EXPECT_EQ(e.z, -s.z);
    EXPECT_DOUBLE_EQ(e.r, s.r);
  }
}

TEST(PlanetPosition, OtherNumbersGiveTheOrigin) {
  for (int n : {0, 10, -1, 255}) {
    const TVector3 v = PlanetPosition(n, 0.3);
    EXPECT_EQ(v.x, 0.0) << n;
    EXPECT_EQ(v.y, 0.0) << n;
    EXPECT_EQ(v.z, 0.0) << n;
    EXPECT_EQ(v.r, 0.0) << n;
  }
}

TEST(PlanetPosition, StaysNearTheMeanOrbitOverCenturies) {
  // The perturbations are small: each planet keeps to its orbit's size.
  const double kMinR[] = {0.30, 0.71, 0.98, 1.38, 4.9, 9.0, 18.2, 29.7, 29.5};
  const double kMaxR[] = {0.47, 0.73, 1.02, 1.67, 5.5, 10.1, 20.2, 30.4, 50.0};
  for (double T = -2.0; T <= 2.0; T += 0.0137) {
    for (int n = 1; n <= 9; ++n) {
      const TVector3 v = PlanetPosition(n, T);
      EXPECT_GT(v.r, kMinR[n - 1]) << n << " " << T;
      EXPECT_LT(v.r, kMaxR[n - 1]) << n << " " << T;
      EXPECT_LT(std::fabs(v.theta) * kDeg, 18.0) << n << " " << T;
    }
  }
}

}  // namespace
