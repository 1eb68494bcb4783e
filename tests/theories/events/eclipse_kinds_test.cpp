// The eclipse kinds of the new and full Moons from the shadow geometry,
// against the published eclipses of 2024-2027 (tests/data/eclipses).
#include "theories/events/syzygy_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/astro_constants.h"
#include "core/calendar.h"
#include "core/eclipse_geometry.h"
#include "theories/elp82b/elp82b.h"
#include "theories/events/moon_phase_search.h"
#include "theories/theory_errors.h"

namespace {

constexpr double kArcsec = kRadPerArcsec;

struct TPublishedEclipse {
  double Jd = 0.0;  // 12 h UT of the date of greatest eclipse
  bool Solar = false;
  std::string Kind, Date;
  int Matches = 0;
};

std::vector<TPublishedEclipse> ReadPublishedEclipses() {
  std::vector<TPublishedEclipse> table;
  std::ifstream file(std::string(NOCTURNIA_TEST_DATA) + "/eclipses/eclipses-2024-2027.tsv");
  EXPECT_TRUE(file.good());
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("date", 0) == 0) continue;
    std::istringstream fields(line);
    TPublishedEclipse e;
    std::string body;
    std::getline(fields, e.Date, '\t');
    std::getline(fields, body, '\t');
    std::getline(fields, e.Kind, '\t');
    e.Solar = body == "sun";
    const int y = std::stoi(e.Date.substr(0, 4)), m = std::stoi(e.Date.substr(5, 2)), d = std::stoi(e.Date.substr(8, 2));
    e.Jd = MjdFromCalendar(y, m, d, 12, 0, 0.0) + kJdMinusMjd;
    table.push_back(e);
  }
  return table;
}

// Our label of each published kind.
std::string_view LabelOf(const TPublishedEclipse& e) {
  if (e.Solar) return e.Kind == "partial" ? "ЧСЗ" : "ЦСЗ";  // total, annular, hybrid: central
  if (e.Kind == "total") return "ПЛЗ";
  if (e.Kind == "partial") return "ЧЛЗ";
  return "П/тЛЗ";
}

// Every new and full Moon of 2024-2027 through a lunar theory: the 17
// published eclipses get their kind, the other syzygies none.
void CheckEveryEclipseOf2024To2027(TTheoryMoon theoryMoon) {
  std::vector<TPublishedEclipse> table = ReadPublishedEclipses();
  ASSERT_EQ(table.size(), 17u);
  const double from = MjdFromCalendar(2024, 1, 1, 0, 0, 0.0) + kJdMinusMjd;
  const double to = MjdFromCalendar(2028, 1, 1, 0, 0, 0.0) + kJdMinusMjd;
  int syzygies = 0;
  for (const int phase : {kNewMoon, kFullMoon}) {
    double guess = from;
    for (;;) {
      const TMoonPhase p = FindMoonPhase(theoryMoon, phase, guess);
      if (p.Jd >= to) break;
      guess = p.Jd + 1.0;
      ++syzygies;
      const std::string_view label = EclipseKindAt(theoryMoon, phase, p.Jd);
      TPublishedEclipse* published = nullptr;
      for (TPublishedEclipse& e : table)
        if (e.Solar == (phase == kNewMoon) && std::fabs(e.Jd - p.Jd) < 1.0) published = &e;
      SCOPED_TRACE("phase " + std::to_string(phase) + " at JD " + std::to_string(p.Jd));
      if (published == nullptr) {
        EXPECT_TRUE(label.empty()) << label;
      } else {
        ++published->Matches;
        EXPECT_EQ(label, LabelOf(*published)) << published->Date << " " << published->Kind;
      }
    }
  }
  EXPECT_GE(syzygies, 98);  // 49 or 50 lunations in four years, two syzygies each
  for (const TPublishedEclipse& e : table) EXPECT_EQ(e.Matches, 1) << e.Date;
}

TEST(EclipseKinds, EveryEclipseOf2024To2027WithTheSeriesMoon) { CheckEveryEclipseOf2024To2027(tmMP); }

// The same with ELP 2000-82B from the published files of the test data, held
// in memory.
TEST(EclipseKinds, EveryEclipseOf2024To2027WithElp82b) {
  Elp82bFolder = std::string(NOCTURNIA_TEST_DATA) + "/theories/elp82b";
  Elp82bLoadAll(nullptr);
  ASSERT_TRUE(ErrorText.empty()) << ErrorText;
  CheckEveryEclipseOf2024To2027(tmELP82B);
  EXPECT_TRUE(ErrorText.empty()) << ErrorText;
  Elp82bClear();
  Elp82bFolder.clear();
}

// The shadow at the mean distances (384 400 km, 1 au): parallaxes and
// semi-diameters from the radii, the umbra and penumbra enlarged by 1/50.
TEST(EclipseKinds, ShadowAtTheMeanDistances) {
  TSyzygyGeometry g;
  g.MoonDistanceKm = 384400.0;
  g.SunDistanceAu = 1.0;
  g.SunLongitude = 0.0;
  g.MoonLongitude = kPi;
  g.MoonLongitudeRate = 13.2 * kRadPerDeg;
  g.SunLongitudeRate = 0.9856 * kRadPerDeg;
  const TEclipseCircumstances c = LunarEclipseCircumstances(g);
  EXPECT_NEAR(c.MoonParallax / kArcsec, 3422.5, 0.2);
  EXPECT_NEAR(c.SunParallax / kArcsec, 8.794, 0.001);
  EXPECT_NEAR(c.SunSemiDiameter / kArcsec, 959.63, 0.01);
  EXPECT_NEAR(c.MoonSemiDiameter / kArcsec, 932.6, 0.2);
  EXPECT_NEAR(c.UmbraRadius / kArcsec, 1.02 * (3422.5 + 8.794 - 959.63), 0.3);
  EXPECT_NEAR(c.PenumbraRadius / kArcsec, 1.02 * (3422.5 + 8.794 + 959.63), 0.3);
}

// The limits of each kind: the Moon crossing the shadow's centre line on a
// path inclined like its orbit, at increasing distances from the centre.
TEST(EclipseKinds, KindByLeastDistance) {
  TSyzygyGeometry g;
  g.MoonDistanceKm = 384400.0;
  g.SunDistanceAu = 1.0;
  g.MoonLongitudeRate = 13.2 * kRadPerDeg;
  g.SunLongitudeRate = 0.9856 * kRadPerDeg;
  g.MoonLatitudeRate = 1.2 * kRadPerDeg;  // about 5 degrees to the ecliptic
  const double slope = std::atan2(g.MoonLatitudeRate, g.MoonLongitudeRate - g.SunLongitudeRate);
  // Least distance (arcseconds) -> lunar label, solar label.  Limits: umbra
  // 2521" and penumbra 4479" -/+ the Moon's 933"; solar 3414" + 27" (umbra)
  // and 3414" + 1892" (penumbra).
  const struct {
    double least;
    std::string_view lunar, solar;
  } kCases[] = {{0, "ПЛЗ", "ЦСЗ"},       {1500, "ПЛЗ", "ЦСЗ"},      {1700, "ЧЛЗ", "ЦСЗ"},
                {3400, "ЧЛЗ", "ЦСЗ"},    {3500, "П/тЛЗ", "ЧСЗ"},    {5300, "П/тЛЗ", "ЧСЗ"},
                {5350, "П/тЛЗ", ""},     {5450, "", ""},            {-3000, "ЧЛЗ", "ЦСЗ"}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.least);
    // Put the Moon on its path a quarter of a degree before the point of
    // least distance, which lies k.least off the centre (north if positive).
    const double along = -0.25 * kRadPerDeg;
    const double x = -k.least * kArcsec * std::sin(slope) + along * std::cos(slope);
    const double y = k.least * kArcsec * std::cos(slope) + along * std::sin(slope);
    g.SunLongitude = 1.0;
    g.SunLatitude = 0.0;
    g.MoonLatitude = y;
    g.MoonLongitude = 1.0 + kPi + x / std::cos(y);
    EXPECT_NEAR(LunarEclipseCircumstances(g).LeastDistance / kArcsec, std::fabs(k.least), 0.5);
    EXPECT_EQ(LunarEclipseKind(g), k.lunar);
    g.MoonLongitude = 1.0 + x / std::cos(y);
    EXPECT_NEAR(SolarEclipseCircumstances(g).LeastDistance / kArcsec, std::fabs(k.least), 0.5);
    EXPECT_EQ(SolarEclipseKind(g), k.solar);
  }
}

}  // namespace
