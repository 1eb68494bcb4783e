// Phases of the Moon and their eclipse labels through the lunar theory.
#include "theories/events/moon_phase_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

struct PhaseCase {
  int phase;
  double jd;
  std::string_view label;
  double absBeta;  // the Moon's |latitude| there, radians
};

// Montenbruck–Pfleger Moon, guess 2451545.0 (1 January 2000, 12 h).
TEST(MoonPhaseSearch, ReferenceValues) {
  const PhaseCase cases[] = {
      {kNewMoon, 2451550.2602, "", 0.02837},
      {kFirstQuarter, 2451558.0661, "", -1},
      {kFullMoon, 2451564.6954, "ПЛЗ", 0.00525},
      {kLastQuarter, 2451571.8317, "", -1},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.phase);
    const TMoonPhase p = FindMoonPhase(tmMP, c.phase, 2451545.0);
    EXPECT_NEAR(p.Jd, c.jd, 6e-5);
    EXPECT_EQ(p.EclipseLabel, c.label);
    if (c.absBeta > 0) {
      EXPECT_NEAR(std::fabs(MoonEclipticLatitude(tmMP, p.Jd)), c.absBeta, 5e-5);
    }
    // At the phase the elongation is the phase's angle.
    const double e = MoonSunElongation(tmMP, p.Jd);
    EXPECT_NEAR(PhaseOffset(c.phase, e), 0.0, 1e-6);
  }
}

// A guess a few hours after a new Moon gives the next one, a lunation later;
// a guess a few hours before gives the same one.
TEST(MoonPhaseSearch, GuessAfterAPhaseGivesTheNextOne) {
  const double first = FindMoonPhase(tmMP, kNewMoon, 2451545.0).Jd;
  const double next = FindMoonPhase(tmMP, kNewMoon, first + 0.2).Jd;
  EXPECT_NEAR(next - first, 29.53, 0.3);
  EXPECT_NEAR(FindMoonPhase(tmMP, kNewMoon, first - 0.2).Jd, first, 1e-5);
}

// Eclipses of record: the total solar eclipse of 11 August 1999 and the
// total lunar eclipse of 16 July 2000 (the longest of the century); the new
// Moon of 31 July 2000 had only a partial solar eclipse.
TEST(MoonPhaseSearch, KnownEclipsesAreLabelled) {
  const TMoonPhase solar = FindMoonPhase(tmMP, kNewMoon, 2451400.0);
  EXPECT_NEAR(solar.Jd, 2451401.96, 0.02);
  EXPECT_EQ(solar.EclipseLabel, "ЦСЗ");
  const TMoonPhase lunar = FindMoonPhase(tmMP, kFullMoon, 2451740.0);
  EXPECT_NEAR(lunar.Jd, 2451742.08, 0.02);
  EXPECT_EQ(lunar.EclipseLabel, "ПЛЗ");
  const TMoonPhase partial = FindMoonPhase(tmMP, kNewMoon, 2451750.0);
  EXPECT_NEAR(partial.Jd, 2451756.60, 0.02);
  EXPECT_EQ(partial.EclipseLabel, "ЧСЗ");
}

// A year of phases in turn, as the report runs them: strictly in order, a
// quarter of a lunation apart, every kind in its turn.
TEST(MoonPhaseSearch, ReportSequence) {
  double guess = 2451545.0 - 35.0;
  int phase = kNewMoon;
  double last = 0.0;
  for (int i = 0; i < 60; ++i) {
    const TMoonPhase p = FindMoonPhase(tmMP, phase, guess);
    if (i > 0) {
      EXPECT_GT(p.Jd - last, 5.5) << i;
      EXPECT_LT(p.Jd - last, 9.0) << i;
    }
    if (phase == kFirstQuarter || phase == kLastQuarter) {
      EXPECT_TRUE(p.EclipseLabel.empty());
    }
    last = p.Jd;
    guess = p.Jd;
    phase = NextPhase(phase);
  }
}

}  // namespace

namespace {

// A planetary theory without its files gives no Earth: the phases keep the
// series' Sun instead of an elongation from a Sun at the origin.
TEST(MoonPhaseSearch, FileTheoryWithoutFilesKeepsTheSeriesSun) {
  for (double jd : {2451545.0, 2460705.0}) {
    EXPECT_EQ(MoonSunElongation(tpVSOP87, tmMP, jd), MoonSunElongation(tmMP, jd));
  }
}

}  // namespace
