// The Moon's place through the ephemeris service against independent
// computations: the complete ELP 2000-82B evaluated by the reference script
// with ERFA for precession, nutation and the Earth's rotation (rows
// MOONTOPO and MOONLIGHT of tests/data/reference/corrections.txt, see the
// README there), and JPL Horizons.
//
// - The observer's site turns with the Earth by UT: a site turned by the
//   sidereal time of ET stands Delta T's worth of rotation (some 28 km)
//   east, up to 18" in the topocentric Moon.
// - A place on the true equinox takes the apparent sidereal time in the
//   hour angle: the mean one leaves the equation of the equinoxes (up to
//   17") in the azimuth and altitude.
// - With light time the Moon is where it was 1.3 s earlier (0.6-0.8").
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/astro_constants.h"
#include "support/reference_rows.h"
#include "theories/elp82b/elp82b.h"
#include "theories/service/compute_object_coordinates.h"

namespace {

const std::string kFile = NOCTURNIA_TEST_DATA "/reference/corrections.txt";
constexpr double kArcsecPerRad = 206264.80624709636;
constexpr double kDeltaT = 69.2;  // seconds, the reference's TT - UT1

double Wrapped(double a) { return std::remainder(a, kTwoPi); }

class ElpMoon : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Elp82bFolder = NOCTURNIA_TEST_DATA "/theories/elp82b";
    Elp82bLoadAll(nullptr);
  }
  static void TearDownTestSuite() {
    Elp82bClear();
    Elp82bFolder.clear();
  }
  static TAstroTr Options(bool light, bool nut, bool parallax) {
    TAstroTr o;
    o.TheoryMoon = tmELP82B;
    o.Light = light;
    o.Nut = nut;
    o.Parallax = parallax;
    return o;
  }
};

std::string RowName(const ::testing::TestParamInfo<TReferenceRow>& info) {
  std::string name = "JD" + info.param.Fields.at(0);
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
}

class MoonTopocentric : public ElpMoon, public ::testing::WithParamInterface<TReferenceRow> {};

TEST_P(MoonTopocentric, PlaceAndHorizonAgreeWithTheReference) {
  const TReferenceRow& r = GetParam();
  const double jd = r.Number(0), lat = r.Number(1) * kRadPerDeg, lon = r.Number(2) * kRadPerDeg;
  const double ra = r.Number(3) * kRadPerDeg, dec = r.Number(4) * kRadPerDeg;
  const double az = r.Number(5) * kRadPerDeg, alt = r.Number(6) * kRadPerDeg;
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(Options(true, true, true), obMoon, lat, lon, kDeltaT, jd, jd, helio, geo, horizon);
  EXPECT_NEAR(Wrapped(geo.phi - ra) * std::cos(dec) * kArcsecPerRad, 0.0, 0.5);
  EXPECT_NEAR((geo.theta - dec) * kArcsecPerRad, 0.0, 0.5);
  EXPECT_NEAR(Wrapped(horizon.phi - az) * std::cos(alt) * kArcsecPerRad, 0.0, 0.5);
  EXPECT_NEAR((horizon.theta - alt) * kArcsecPerRad, 0.0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(ReferenceScript, MoonTopocentric, ::testing::ValuesIn(ReferenceRows(kFile, "MOONTOPO")),
                         RowName);

class MoonLightTime : public ElpMoon, public ::testing::WithParamInterface<TReferenceRow> {};

TEST_P(MoonLightTime, GeocentricPlaceIsOneLightTimeOld) {
  const TReferenceRow& r = GetParam();
  const double jd = r.Number(0), ra = r.Number(1) * kRadPerDeg, dec = r.Number(2) * kRadPerDeg;
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(Options(true, false, false), obMoon, 0.0, 0.0, kDeltaT, jd, jd, helio, geo, horizon);
  EXPECT_NEAR(Wrapped(geo.phi - ra) * std::cos(dec) * kArcsecPerRad, 0.0, 0.2);
  EXPECT_NEAR((geo.theta - dec) * kArcsecPerRad, 0.0, 0.2);
  // Without light time the place is the instantaneous one, 0.5" or more away.
  ComputeObjectCoordinates(Options(false, false, false), obMoon, 0.0, 0.0, kDeltaT, jd, jd, helio, geo, horizon);
  EXPECT_GT(std::hypot(Wrapped(geo.phi - ra) * std::cos(dec), geo.theta - dec) * kArcsecPerRad, 0.5);
}

INSTANTIATE_TEST_SUITE_P(ReferenceScript, MoonLightTime, ::testing::ValuesIn(ReferenceRows(kFile, "MOONLIGHT")),
                         RowName);

// JPL Horizons, apparent topocentric RA and Dec of the Moon (site at sea
// level, 29 N 81 W) at 2023-03-21 00:00 UT, TT - UT = 69.184 s.  Horizons
// uses the DE ephemeris and IAU 2006/2000A: the residual from the theory is
// about a second of arc.
TEST_F(ElpMoon, TopocentricMoonAgreesWithHorizons) {
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(Options(true, true, true), obMoon, 29.0 * kRadPerDeg, -81.0 * kRadPerDeg, 69.184,
                           2460020.5, 2460020.5, helio, geo, horizon);
  const double ra = 293.53645 * kRadPerDeg, dec = -26.78289 * kRadPerDeg;
  EXPECT_NEAR(Wrapped(geo.phi - ra) * std::cos(dec) * kArcsecPerRad, 0.0, 1.5);
  EXPECT_NEAR((geo.theta - dec) * kArcsecPerRad, 0.0, 1.5);
}

}  // namespace
