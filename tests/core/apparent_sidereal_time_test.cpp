// The hour angle of a place on the true equinox of date takes the apparent
// sidereal time: altitude and azimuth against ERFA (gst06a, hd2ae), rows
// HOURANGLE of tests/data/reference/corrections.txt (see the README there).
// Every row has an equation of the equinoxes above 12", which the mean
// sidereal time would leave in the hour angle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

#include "core/astro_constants.h"
#include "core/horizon.h"
#include "core/sidereal_time.h"
#include "support/reference_rows.h"

namespace {

const std::string kFile = NOCTURNIA_TEST_DATA "/reference/corrections.txt";
constexpr double kArcsecPerRad = 206264.80624709636;

double Wrapped(double a) { return std::remainder(a, kTwoPi); }

class ApparentSiderealTime : public ::testing::TestWithParam<TReferenceRow> {};

TEST_P(ApparentSiderealTime, HorizonOfATrueEquinoxPlaceAgreesWithErfa) {
  const TReferenceRow& r = GetParam();
  const double jd = r.Number(0), lat = r.Number(1) * kRadPerDeg, lon = r.Number(2) * kRadPerDeg;
  const double ra = r.Number(3) * kRadPerDeg, dec = r.Number(4) * kRadPerDeg;
  const double az = r.Number(5) * kRadPerDeg, alt = r.Number(6) * kRadPerDeg, ee = r.Number(7);
  const double mjd = jd - kJdMinusMjd;
  const THorizontal h = HorizonFromEquatorial(lat, lon, dec, ra, mjd, true);
  EXPECT_NEAR(Wrapped(h.Az - az) * std::cos(alt) * kArcsecPerRad, 0.0, 1.0);
  EXPECT_NEAR((h.Alt - alt) * kArcsecPerRad, 0.0, 1.0);
  // The same place through the whole-vector form and the map's form.
  const TVector3 v = HorizonVector(VecFromPolar({ra, dec, 2.0}), lat, lon, mjd, true);
  EXPECT_NEAR((v.theta - alt) * kArcsecPerRad, 0.0, 1.0);
  EXPECT_DOUBLE_EQ(v.r, 2.0);
  const TMapHorizontal m = MapHorizontal(ra, dec, false, lat, lon, jd, true);
  EXPECT_NEAR(Wrapped(-m.A - az) * std::cos(alt) * kArcsecPerRad, 0.0, 1.0);
  // The equation of the equinoxes of the program's nutation against
  // ERFA's (IAU 2000A): the five-term series is good to a few tenths.
  const double t = (mjd - kMjdJ2000) / kDaysPerCentury;
  EXPECT_NEAR(EquationOfEquinoxes(t) * kArcsecPerRad, ee, 0.5);
  EXPECT_NEAR(Wrapped(GreenwichApparentSiderealTime(mjd) - GreenwichSiderealTime(mjd)) * kArcsecPerRad, ee, 0.5);
  // A place on the mean equinox keeps the mean sidereal time.
  const THorizontal mean = HorizonFromEquatorial(lat, lon, dec, ra, mjd);
  const THorizontal meanByFlag = HorizonFromEquatorial(lat, lon, dec, ra, mjd, false);
  EXPECT_EQ(mean.Az, meanByFlag.Az);
  EXPECT_EQ(mean.Alt, meanByFlag.Alt);
}

INSTANTIATE_TEST_SUITE_P(ErfaRows, ApparentSiderealTime,
                         ::testing::ValuesIn(ReferenceRows(kFile, "HOURANGLE")),
                         [](const ::testing::TestParamInfo<TReferenceRow>& info) {
                           std::string name = "JD" + info.param.Fields.at(0);
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

TEST(ApparentSiderealTime, ReferenceRowsArePresent) { EXPECT_GE(ReferenceRows(kFile, "HOURANGLE").size(), 6u); }

TEST(ApparentSiderealTime, LocalTurnsFollowTheChoice) {
  const double jd = 2415020.5, lon = 0.5;
  const double mean = LocalSiderealTurns(lon, jd), apparent = LocalSiderealTurns(lon, jd, true);
  EXPECT_NEAR((apparent - mean) * kTwoPi, EquationOfEquinoxes((jd - 2451545.0) / 36525.0), 1e-12);
}

// The value of the last moment is kept: a moment asked for after others, or
// again, has the value a thread that never asked before computes for it.
TEST(ApparentSiderealTime, EachMomentItsOwnValueWhateverWasAskedBefore) {
  for (double mjd : {51544.5, 60310.25, 60310.25, 51544.5, -200000.0, 60310.25 + 1e-9}) {
    double fresh = 0;
    std::thread([&] { fresh = GreenwichApparentSiderealTime(mjd); }).join();
    EXPECT_EQ(GreenwichApparentSiderealTime(mjd), fresh) << mjd;
  }
}

}  // namespace
