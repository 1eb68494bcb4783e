// ComputeObjectCoordinates and its lower routines against the reference
// values of the Sun, the structural cases and the equinox handling.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "core/astro_constants.h"
#include "core/calendar.h"
#include "core/frames.h"
#include "core/horizon.h"
#include "core/precession.h"
#include "core/scalar_math.h"
#include "theories/mp/moon_position.h"
#include "theories/mp/planet_position.h"
#include "theories/service/body_geocentric.h"
#include "theories/service/compute_object_coordinates.h"
#include "theories/service/service_hooks.h"
#include "theories/theory_errors.h"
#include "theories/vsop87/vsop87.h"

namespace {

constexpr double kJ2000 = 2451545.0;
const double kLat = 55.75 / kDegPerRad, kLon = 37.62 / kDegPerRad;

struct TResult {
  TVector3 helio, geo, horizon;
};

TResult Compute(const TAstroTr& o, TBody b, double jd, double deltaT = 0.0, double lat = kLat,
                double lon = kLon) {
  TResult r;
  ComputeObjectCoordinates(o, b, lat, lon, deltaT, jd, jd, r.helio, r.geo, r.horizon);
  return r;
}

TAstroTr Options(bool light, bool nut, bool parallax, const char* equinox = "Now") {
  TAstroTr o;
  o.Light = light;
  o.Nut = nut;
  o.Parallax = parallax;
  o.Equinox = equinox;
  return o;
}

struct TSunCase {
  const char* name;
  bool light, nut;
  double raDeg, decDeg;
};

class SunReference : public ::testing::TestWithParam<TSunCase> {};

TEST_P(SunReference, RightAscensionAndDeclinationAtJ2000) {
  const TSunCase& c = GetParam();
  const TResult r = Compute(Options(c.light, c.nut, false), obSun, kJ2000);
  EXPECT_NEAR(r.geo.phi * kDegPerRad, c.raDeg, 0.6e-5);
  EXPECT_NEAR(r.geo.theta * kDegPerRad, c.decDeg, 0.6e-5);
  EXPECT_NEAR(r.geo.r, 0.983327, 0.6e-6);
}

INSTANTIATE_TEST_SUITE_P(Options, SunReference,
                         ::testing::Values(TSunCase{"Geometric", false, false, 281.28778, -23.03336},
                                           TSunCase{"LightTime", true, false, 281.28151, -23.03381},
                                           TSunCase{"LightTimeAndNutation", true, true, 281.27715, -23.03255}),
                         [](const ::testing::TestParamInfo<TSunCase>& info) { return info.param.name; });

TEST(ComputeObjectCoordinates, SunAndTwilightsAgree) {
  const TAstroTr o = Options(true, true, true);
  const double jd = 2460123.37;
  const TResult sun = Compute(o, obSun, jd, 69.0);
  for (TBody b : {obCivilTwilight, obNauticalTwilight, obAstroTwilight}) {
    const TResult t = Compute(o, b, jd, 69.0);
    EXPECT_EQ(t.geo.x, sun.geo.x);
    EXPECT_EQ(t.geo.y, sun.geo.y);
    EXPECT_EQ(t.horizon.theta, sun.horizon.theta);
  }
}

TEST(ComputeObjectCoordinates, HelioIsTheSeriesForPlanetsAndZeroForTheMoonAndSun) {
  const TAstroTr o = Options(true, true, true);
  const double jd = 2455000.5;
  const double T = JulianCenturies(jd);
  for (int b = obMercury; b <= obPluto; ++b) {
    const TResult r = Compute(o, static_cast<TBody>(b), jd);
    const TVector3 s = PlanetPosition(b - 1, T);
    EXPECT_DOUBLE_EQ(r.helio.x, s.x) << b;
    EXPECT_DOUBLE_EQ(r.helio.z, s.z) << b;
  }
  EXPECT_EQ(Compute(o, obMoon, jd).helio.r, 0.0);
  EXPECT_EQ(Compute(o, obSun, jd).helio.r, 0.0);
}

TEST(ComputeObjectCoordinates, EarthSeenFromTheEarthIsAtTheCentre) {
  const TResult r = Compute(Options(false, false, false), obEarth, 2451600.0);
  EXPECT_LT(r.geo.r, 1e-12);
}

TEST(ComputeObjectCoordinates, MoonDistancesAreInKilometres) {
  const TAstroTr o = Options(true, true, false);
  const TResult r = Compute(o, obMoon, kJ2000);
  EXPECT_NEAR(r.geo.r, 402438.0, 1.0);
  EXPECT_EQ(r.horizon.r, r.geo.r);
  const TResult sun = Compute(o, obSun, kJ2000);
  EXPECT_EQ(sun.horizon.r, sun.geo.r);
  EXPECT_LT(sun.horizon.r, 1.1);
}

TEST(ComputeObjectCoordinates, MoonParallaxChangesTheDistanceByAtMostAnEarthRadius) {
  for (double jd = 2451545.0; jd < 2451575.0; jd += 0.77) {
    const TResult geo = Compute(Options(true, true, false), obMoon, jd);
    const TResult topo = Compute(Options(true, true, true), obMoon, jd);
    const double d = std::fabs(topo.geo.r - geo.geo.r);
    EXPECT_LE(d, kEarthRadiusKm + 1e-6) << jd;
    // Above the horizon the Moon comes closer, below it goes away.
    if (geo.horizon.theta > 0.1) {
      EXPECT_LT(topo.geo.r, geo.geo.r) << jd;
    }
    if (geo.horizon.theta < -0.1) {
      EXPECT_GT(topo.geo.r, geo.geo.r) << jd;
    }
  }
}

TEST(ComputeObjectCoordinates, PlanetParallaxIsAtMostNineArcsecondsPerAu) {
  for (int b = obMercury; b <= obPluto; ++b) {
    if (b == obEarth) continue;
    const double jd = 2458000.25;
    const TResult geo = Compute(Options(true, true, false), static_cast<TBody>(b), jd);
    const TResult topo = Compute(Options(true, true, true), static_cast<TBody>(b), jd);
    const double cosA = Dot(geo.geo, topo.geo) / (geo.geo.r * topo.geo.r);
    const double arcsec = std::acos(std::fmin(1.0, cosA)) * kDegPerRad * 3600;
    EXPECT_LE(arcsec, 8.8 / geo.geo.r + 0.01) << b;
    EXPECT_GT(arcsec, 0.0) << b;
  }
}

// With nutation the place is on the true equinox, and the hour angle takes
// the apparent sidereal time; without, the mean one.
TEST(ComputeObjectCoordinates, HorizonFollowsTheEquatorialPosition) {
  const double jd = 2459000.1, jdHorizon = 2459000.3;
  for (const bool nut : {true, false}) {
    SCOPED_TRACE(nut);
    TVector3 helio, geo, horizon;
    ComputeObjectCoordinates(Options(true, nut, true), obMars, kLat, kLon, 70.0, jd, jdHorizon, helio, geo,
                             horizon);
    const THorizontal h = HorizonFromEquatorial(kLat, kLon, geo.theta, geo.phi, jdHorizon - kJdMinusMjd, nut);
    EXPECT_DOUBLE_EQ(horizon.phi, h.Az);
    EXPECT_DOUBLE_EQ(horizon.theta, h.Alt);
    EXPECT_DOUBLE_EQ(horizon.r, geo.r);
  }
}

TEST(ComputeObjectCoordinates, DeltaTShiftsTheTheoryMoment) {
  const TAstroTr o = Options(false, false, false);
  const TResult a = Compute(o, obMoon, kJ2000, 86400.0);
  const TResult b = Compute(o, obMoon, kJ2000 + 1.0, 0.0);
  EXPECT_NEAR(a.geo.phi, b.geo.phi, 1e-12);
  EXPECT_NEAR(a.geo.r, b.geo.r, 1e-6);
}

TEST(EquinoxTargetJd, NowFixedYearsAndUnreadableTexts) {
  EXPECT_EQ(EquinoxTargetJd("Now", 2455555.25), 2455555.25);
  EXPECT_DOUBLE_EQ(EquinoxTargetJd("2000", 0.0), 2451544.5);
  EXPECT_DOUBLE_EQ(EquinoxTargetJd("1950", 0.0), 2433282.5);
  // 2000 is a leap year: half of 366 days is 2 July, 0 h.
  EXPECT_DOUBLE_EQ(EquinoxTargetJd("2000.5", 0.0), 2451544.5 + 183.0);
  EXPECT_DOUBLE_EQ(EquinoxTargetJd("2001,25", 0.0), 2451910.5 + 91.25);
  for (const char* bad : {"abc", "0", "-5", "9999", "", "now"})
    EXPECT_DOUBLE_EQ(EquinoxTargetJd(bad, 0.0), 2451544.5) << bad;
}

TEST(EquinoxTargetJd, FixedYearsAreLocalTime) {
  TServiceHooks h;
  h.UtcHours = [] { return 3.0; };
  SetServiceHooks(h);
  EXPECT_DOUBLE_EQ(EquinoxTargetJd("2000", 0.0), 2451544.5 - 3.0 / 24);
  SetServiceHooks(TServiceHooks{});
}

TEST(ComputeObjectCoordinates, Equinox2000NearJ2000NeedsNoPrecession) {
  const TResult now = Compute(Options(true, true, false, "Now"), obJupiter, kJ2000);
  const TResult fixed = Compute(Options(true, true, false, "2000"), obJupiter, kJ2000);
  EXPECT_EQ(now.geo.x, fixed.geo.x);
  EXPECT_EQ(now.helio.y, fixed.helio.y);
}

TEST(ComputeObjectCoordinates, Equinox1950PrecessesHelioAndGeo) {
  const double jd = 2458849.5;
  const TResult now = Compute(Options(true, false, false, "Now"), obSaturn, jd);
  const TResult b1950 = Compute(Options(true, false, false, "1950"), obSaturn, jd);
  const double target = JulianDayFromLocal(0.0, TLocalDateTime{1950, 1, 1, 0, 0, 0, 0});
  const TVector3 h = PrecessVector(now.helio, psEcliptic, jd, target);
  const TVector3 g = PrecessVector(now.geo, psEquatorial, jd, target);
  EXPECT_NEAR(b1950.helio.x, h.x, 1e-13);
  EXPECT_NEAR(b1950.helio.z, h.z, 1e-13);
  EXPECT_NEAR(b1950.geo.y, g.y, 1e-13);
  EXPECT_NEAR(b1950.geo.z, g.z, 1e-13);
  // Seventy years of precession: about a degree in right ascension.
  EXPECT_GT(std::fabs(b1950.geo.phi - now.geo.phi) * kDegPerRad, 0.8);
}

TEST(MoonGeocentric, SeriesTurnedToTheEquator) {
  const double jdE = 2452000.0, T = JulianCenturies(jdE);
  TVector3 geo;
  double frame = 0;
  MoonGeocentric(tmMP, false, jdE, geo, frame);
  const TVector3 ref = MatVec(EclToEquMatrix(T), MoonPosition(T));
  EXPECT_EQ(frame, jdE);
  EXPECT_DOUBLE_EQ(geo.x, ref.x);
  EXPECT_DOUBLE_EQ(geo.z, ref.z);
}

TEST(BodyGeocentric, FrameOfTheSeriesIsTheMoment) {
  TVector3 geo, helio;
  double frame = 0;
  BodyGeocentric(tpMP, 'A', false, false, 2450000.0, 5, 3, geo, helio, frame);
  EXPECT_EQ(frame, 2450000.0);
  EXPECT_NEAR(geo.r, 4.0, 2.5);
}

TEST(ComputeObjectCoordinates, HeartbeatShowsTheBodyAndMomentAtAModestPace) {
  static std::vector<std::string> texts;
  static int events = 0;
  texts.clear();
  events = 0;
  TServiceHooks h;
  h.StatusPanel = [](int panel, const std::string& text) {
    if (panel == 9) texts.push_back(text);
  };
  h.ProcessEvents = [] { ++events; };
  SetServiceHooks(h);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  const auto start = std::chrono::steady_clock::now();
  const TAstroTr o = Options(true, true, true);
  for (int i = 0; i < 3000; ++i) Compute(o, i == 0 ? obSun : obMars, kJ2000);
  const double elapsedMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  SetServiceHooks(TServiceHooks{});
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "Вычисление координат объекта Солнце, 01.01.2000 12:00:00");
  EXPECT_LE(static_cast<double>(texts.size()), 1.0 + elapsedMs / 50.0);
  EXPECT_EQ(static_cast<int>(texts.size()), events);
}

}  // namespace

// VSOP87 chosen without its files: every planet it serves reports the missing
// file through the error box instead of a position near the Earth's centre;
// Pluto, whose Pluto95 series are compiled in, still gets its place (the Sun
// then comes from the series, not from VSOP87).
TEST(ComputeObjectCoordinates, Vsop87WithoutFilesReportsTheMissingFile) {
  const std::string keptFolder = Vsop87Folder;
  const bool keptInMemory = Vsop87InMemory;
  Vsop87Folder.clear();
  Vsop87InMemory = false;
  ErrorText.clear();
  TAstroTr vsop87 = Options(true, true, false);
  vsop87.TheoryPlanet = tpVSOP87;
  const double jd = 2460676.5;  // 1 January 2025, 0 h

  static std::vector<std::string> asked;
  asked.clear();
  SetAskQuitOnErrorHandler([](const std::string& text) {
    asked.push_back(text);
    return false;  // "Нет": the computation goes on and the text is cleared
  });
  Compute(vsop87, obMars, jd);
  SetAskQuitOnErrorHandler(nullptr);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front().rfind("Отсутствует файл:\r\nVSOP87C.", 0), 0u) << asked.front();
  EXPECT_TRUE(ErrorText.empty());

  // Without a handler (the command line) the text stays for the caller.
  Compute(vsop87, obMars, jd);
  EXPECT_EQ(ErrorText.rfind("Отсутствует файл:\r\n", 0), 0u) << ErrorText;
  ErrorText.clear();

  const TResult pluto = Compute(vsop87, obPluto, jd);
  EXPECT_TRUE(ErrorText.empty()) << ErrorText;
  const TResult plutoSeries = Compute(Options(true, true, false), obPluto, jd);
  EXPECT_NEAR(pluto.geo.r, plutoSeries.geo.r, 1e-3);
  const double cosAngle = (pluto.geo.x * plutoSeries.geo.x + pluto.geo.y * plutoSeries.geo.y +
                           pluto.geo.z * plutoSeries.geo.z) / (pluto.geo.r * plutoSeries.geo.r);
  EXPECT_LT(std::acos(std::fmin(cosAngle, 1.0)) * kDegPerRad * 3600.0, 10.0);

  Vsop87Folder = keptFolder;
  Vsop87InMemory = keptInMemory;
  ErrorText.clear();
}
