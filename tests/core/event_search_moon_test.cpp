// Phase offsets, eclipse labels and the phase search on a made-up Moon
// whose elongation grows at a known rate.
#include "core/event_search_moon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/astro_constants.h"
#include "core/scalar_math.h"
#include "test_helpers.h"

namespace {

TEST(EclipseLabels, Table) {
  const struct {
    bool solar;
    double beta;
    std::string_view label;
  } cases[] = {
      {true, 0.0, "ЦСЗ"},     {true, -0.0182, "ЦСЗ"}, {true, 0.018209, "ЧСЗ"}, {true, 0.02, "ЧСЗ"},
      {true, -0.0275, "ЧСЗ"}, {true, 0.027586, ""},   {true, 0.03, ""},
      {false, 0.0, "ПЛЗ"},    {false, -0.0093, "ПЛЗ"}, {false, 0.009376, "ЧЛЗ"}, {false, 0.01, "ЧЛЗ"},
      {false, 0.0185, "ЧЛЗ"}, {false, 0.02, "П/тЛЗ"}, {false, -0.0281, "П/тЛЗ"}, {false, 0.028134, ""},
      {false, 0.03, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.solar ? SolarEclipseLabel(c.beta) : LunarEclipseLabel(c.beta), c.label)
        << (c.solar ? "solar " : "lunar ") << c.beta;
  }
}

TEST(PhaseOffset, RisesThroughZeroAtThePhaseOnly) {
  for (int phase = 0; phase < 4; ++phase) {
    SCOPED_TRACE(phase);
    const double at = phase * 0.5 * kPi;
    EXPECT_NEAR(PhaseOffset(phase, at), 0.0, 1e-15);
    EXPECT_LT(PhaseOffset(phase, Modulo(at - 0.01, kTwoPi)), 0.0);
    EXPECT_GT(PhaseOffset(phase, at + 0.01), 0.0);
    // Within a quarter of a turn each side the offset is continuous (the scan
    // only accepts a sign change between two values of that range).
    for (double d = -1.55; d < 1.55; d += 0.05) {
      const double x = Modulo(at + d, kTwoPi);
      EXPECT_NEAR(PhaseOffset(phase, x), d, 1e-12) << d;
    }
  }
  EXPECT_EQ(NextPhase(0), 1);
  EXPECT_EQ(NextPhase(3), 0);
  EXPECT_EQ(NextPhase(2), 3);
}

// Elongation growing uniformly: 0 at jdZero, one turn per 29.53 days, and a
// latitude that is the elongation's sine scaled to 0.09 rad.
struct UniformMoon {
  double jdZero;
  static double Elongation(const void* c, double jd) {
    const UniformMoon& m = *static_cast<const UniformMoon*>(c);
    return Modulo((jd - m.jdZero) / 29.53 * kTwoPi, kTwoPi);
  }
  static double Latitude(const void* c, double jd) { return 0.09 * std::sin(Elongation(c, jd) + 0.2); }
  TMoonPhaseSource Source() const { return TMoonPhaseSource{&Elongation, &Latitude, this}; }
};

TEST(FindMoonPhase, UniformMoonToATenthOfASecond) {
  const UniformMoon moon{2451550.26};
  for (int phase = 0; phase < 4; ++phase) {
    for (double guessOffset : {-20.0, -3.3, -0.01, 0.02, 5.0}) {
      SCOPED_TRACE(testing::Message() << phase << " " << guessOffset);
      const double exact = moon.jdZero + phase * 29.53 / 4;
      const TMoonPhase p = FindMoonPhase(moon.Source(), phase, exact + guessOffset);
      // At or after the guess: a guess after the phase gives the next one.
      const double expected = guessOffset > 0 ? exact + 29.53 : exact;
      EXPECT_NEAR(p.Jd, expected, 1.2e-6);
      EXPECT_GE(p.Jd, exact + guessOffset);
      const double beta = 0.09 * std::sin(phase * 0.5 * kPi + 0.2);
      const std::string_view label =
          phase == 0 ? SolarEclipseLabel(beta) : phase == 2 ? LunarEclipseLabel(beta) : std::string_view{};
      EXPECT_EQ(p.EclipseLabel, label);
    }
  }
}

// Phase numbers outside 0..3 are taken modulo 4.
TEST(FindMoonPhase, PhaseNumbersWrap) {
  const UniformMoon moon{2451550.26};
  EXPECT_EQ(FindMoonPhase(moon.Source(), 6, 2451545.0).Jd, FindMoonPhase(moon.Source(), 2, 2451545.0).Jd);
  EXPECT_EQ(FindMoonPhase(moon.Source(), -1, 2451545.0).Jd, FindMoonPhase(moon.Source(), 3, 2451545.0).Jd);
}

}  // namespace
