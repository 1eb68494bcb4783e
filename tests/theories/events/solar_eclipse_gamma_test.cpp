// The central/partial boundary of the solar eclipses: central when the
// shadow's axis meets the Earth, |gamma| < 0.9972 in the eclipse canons
// (F. Espenak, "Five Millennium Canon of Solar Eclipses": the limit allows
// for the Earth's flattening).  Gamma of every new Moon of 1900-2100 is
// computed here by Meeus, "Astronomical Algorithms", 2nd ed., ch. 54, whose
// gamma agrees with the canon's to about 0.0005 (06.12.2086: 1.0190 here,
// 1.0194 in the canon).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

#include "core/astro_constants.h"
#include "core/event_search_moon.h"
#include "theories/events/moon_phase_search.h"
#include "theories/events/syzygy_geometry.h"

namespace {

struct TMeeusEclipse {
  bool Possible = false;  // |sin F| <= 0.36
  double Jde = 0, Gamma = 0, U = 0;
};

double Rad(double deg) { return deg * kRadPerDeg; }

// Meeus ch. 54 (and ch. 49 for the moment of the new Moon), lunation k
// counted from the new Moon of 6 January 2000.
TMeeusEclipse MeeusSolarEclipse(int k) {
  const double T = k / 1236.85;
  const double E = 1 - 0.002516 * T - 0.0000074 * T * T;
  const double M = Rad(2.5534 + 29.10535670 * k - 0.0000014 * T * T - 0.00000011 * T * T * T);
  const double Mp = Rad(201.5643 + 385.81693528 * k + 0.0107582 * T * T + 0.00001238 * T * T * T -
                        0.000000058 * T * T * T * T);
  const double F = Rad(160.7108 + 390.67050284 * k - 0.0016118 * T * T - 0.00000227 * T * T * T +
                       0.000000011 * T * T * T * T);
  const double Om = Rad(124.7746 - 1.56375588 * k + 0.0020672 * T * T + 0.00000215 * T * T * T);
  TMeeusEclipse e;
  if (std::fabs(std::sin(F)) > 0.36) return e;
  e.Possible = true;
  const double F1 = F - Rad(0.02665) * std::sin(Om);
  const double A1 = Rad(299.77 + 0.107408 * k - 0.009173 * T * T);
  e.Jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T * T - 0.4075 * std::sin(Mp) +
          0.1721 * E * std::sin(M) + 0.0161 * std::sin(2 * Mp) - 0.0097 * std::sin(2 * F1) +
          0.0073 * E * std::sin(Mp - M) - 0.0050 * E * std::sin(Mp + M) - 0.0023 * std::sin(Mp - 2 * F1) +
          0.0021 * E * std::sin(2 * M) + 0.0012 * std::sin(Mp + 2 * F1) + 0.0006 * E * std::sin(2 * Mp + M) -
          0.0004 * std::sin(3 * Mp) - 0.0003 * E * std::sin(M + 2 * F1) + 0.0003 * std::sin(A1) -
          0.0002 * E * std::sin(M - 2 * F1) - 0.0002 * E * std::sin(2 * Mp - M) - 0.0002 * std::sin(Om);
  const double P = 0.2070 * E * std::sin(M) + 0.0024 * E * std::sin(2 * M) - 0.0392 * std::sin(Mp) +
                   0.0116 * std::sin(2 * Mp) - 0.0073 * E * std::sin(Mp + M) + 0.0067 * E * std::sin(Mp - M) +
                   0.0118 * std::sin(2 * F1);
  const double Q = 5.2207 - 0.0048 * E * std::cos(M) + 0.0020 * E * std::cos(2 * M) - 0.3299 * std::cos(Mp) -
                   0.0060 * E * std::cos(Mp + M) + 0.0041 * E * std::cos(Mp - M);
  const double W = std::fabs(std::cos(F1));
  e.Gamma = (P * std::cos(F1) + Q * std::sin(F1)) * (1 - 0.0048 * W);
  e.U = 0.0059 + 0.0046 * E * std::cos(M) - 0.0182 * std::cos(Mp) + 0.0004 * std::cos(2 * Mp) -
        0.0005 * std::cos(M + Mp);
  return e;
}

// The program's label of the new Moon nearest Meeus's moment.
std::string_view ProgramLabel(TTheoryMoon theory, const TMeeusEclipse& e) {
  const TMoonPhase p = FindMoonPhase(theory, kNewMoon, e.Jde - 2.0);
  EXPECT_LT(std::fabs(p.Jd - e.Jde), 0.1);
  return EclipseKindAt(theory, kNewMoon, p.Jd);
}

// Within this distance of a limit Meeus's gamma cannot decide.
constexpr double kUndecided = 0.0035;

struct TNonCentral {
  const char* date;  // of the new Moon, for the test's name
  int k;             // Meeus's lunation number
};

void PrintTo(const TNonCentral& c, std::ostream* os) { *os << c.date << " (k " << c.k << ")"; }

class NonCentralSolarEclipse : public ::testing::TestWithParam<TNonCentral> {};

// Eclipses whose shadow axis misses the Earth, though the umbra or antumbra
// may graze it (the canon's non-central total and annular eclipses, and the
// partial eclipse of 06.12.2086): partial, not central.
TEST_P(NonCentralSolarEclipse, IsLabelledPartial) {
  const TMeeusEclipse e = MeeusSolarEclipse(GetParam().k);
  ASSERT_TRUE(e.Possible);
  ASSERT_GT(std::fabs(e.Gamma), kCentralGammaLimit + kUndecided);
  EXPECT_EQ(ProgramLabel(tmMP, e), "ЧСЗ") << "gamma " << e.Gamma;
}

INSTANTIATE_TEST_SUITE_P(
    Canon1900To2100, NonCentralSolarEclipse,
    ::testing::Values(TNonCentral{"1928_05_19", -886}, TNonCentral{"1957_10_23", -522},
                      TNonCentral{"1967_11_02", -398}, TNonCentral{"2043_04_09", 535}, TNonCentral{"2043_10_03", 541},
                      TNonCentral{"2086_12_06", 1075}),
    [](const ::testing::TestParamInfo<TNonCentral>& info) { return std::string(info.param.date); });

// Every new Moon of 1900-2100: central, partial or none as Meeus's gamma
// says, wherever it is not within kUndecided of a limit.
TEST(SolarEclipseGamma, EveryNewMoonOf1900To2100) {
  int central = 0, partial = 0;
  for (int k = -1236; k <= 1236; ++k) {
    const TMeeusEclipse e = MeeusSolarEclipse(k);
    if (!e.Possible) continue;
    const double g = std::fabs(e.Gamma);
    const double visibleLimit = 1.5433 + e.U;
    std::string_view expected;
    if (g < kCentralGammaLimit - kUndecided) {
      expected = "ЦСЗ";
    } else if (g > kCentralGammaLimit + kUndecided && g < visibleLimit - kUndecided) {
      expected = "ЧСЗ";
    } else if (g > visibleLimit + kUndecided) {
      expected = "";
    } else {
      continue;
    }
    const std::string_view label = ProgramLabel(tmMP, e);
    EXPECT_EQ(label, expected) << "k " << k << ", JDE " << e.Jde << ", gamma " << e.Gamma;
    central += label == "ЦСЗ";
    partial += label == "ЧСЗ";
  }
  // 1900-2100 has about 310 central and 160 partial eclipses.
  EXPECT_GT(central, 280);
  EXPECT_GT(partial, 130);
}

}  // namespace
