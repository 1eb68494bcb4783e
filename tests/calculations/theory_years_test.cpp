// The warning that a report's span lies outside the years a theory was
// fitted over: each theory its own published span (the authors' notices of
// VSOP87 and PLUTO95, the VSOP2013 README), naming the theory and the bodies.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculations/calc_input.h"

namespace {

// Parameterised test of FarMomentLines: one case gives a Julian day, a planet theory, a Moon
// theory and a list of bodies, and the lines that come back are compared in order with the
// expected warnings. The answer is either wholly empty or the warnings followed by one blank line.
// The case table holds just the first part of a warning; the test appends kTail, which the
// warnings share.
constexpr double kJ2000 = 2451545.0;
// Days in a Julian year, so kJ2000 + 2500 * kYear is 2451545 + 913125 = 3364670, in the year 4500.
constexpr double kYear = 365.25;

struct TYearsCase {
  const char* Name;
  TTheoryPlanet Planet;
  TTheoryMoon Moon;
  std::vector<TBody> Bodies;
  double Jd;
  std::vector<const char*> Warnings;  // the lines expected, in order (none: inside every span)
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TYearsCase& c, std::ostream* os) { *os << c.Name; }

const char* const kTail = "; положения за этими пределами - экстраполяция, их точность неизвестна.";

class TheoryYears : public ::testing::TestWithParam<TYearsCase> {};

TEST_P(TheoryYears, WarningNamesTheTheoryAndItsYears) {
  const TYearsCase& c = GetParam();
  TCalcInput in;
  // Start and end are equal, so the whole span is a single moment, inside or outside a theory's
  // years.
  in.StartJD = in.EndJD = c.Jd;
  TAstroTr o;
  o.TheoryPlanet = c.Planet;
  o.TheoryMoon = c.Moon;
  const QStringList lines = FarMomentLines(in, o, c.Bodies);
  if (c.Warnings.empty()) {
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    return;
  }
  // An assertion, not an expectation: the loop below indexes lines by the number of warnings. The
  // extra line is the trailing blank one.
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.Warnings.size()) + 1) << lines.join(u'\n').toStdString();
  for (std::size_t i = 0; i < c.Warnings.size(); ++i)
    EXPECT_EQ(lines[static_cast<qsizetype>(i)], QString::fromUtf8(c.Warnings[i]) + QString::fromUtf8(kTail));
  EXPECT_TRUE(lines.last().isEmpty());
}

// Bodies that share a theory and its years are joined in one warning, while Pluto gets its own.
// Planets of one theory can differ: in -2500 VSOP87 warns for Mars but not for Neptune. Twilight
// adds no name beside the Sun.
INSTANTIATE_TEST_SUITE_P(
    Spans, TheoryYears,
    ::testing::Values(
        // JD 2512345.5 (2166): Pluto95 is 60 degrees off there.
        TYearsCase{"PlutoAfterPluto95", tpVSOP87, tmMP, {obPluto}, 2512345.5,
                   {"Внимание: момент вне 1700...2100 гг., на которых построена теория Pluto95 (Плутон)"}},
        TYearsCase{"PlutoBeforePluto95", tpVSOP87, tmMP, {obPluto}, 2341972.5 - 1,
                   {"Внимание: момент вне 1700...2100 гг., на которых построена теория Pluto95 (Плутон)"}},
        TYearsCase{"PlutoInsidePluto95", tpVSOP87, tmMP, {obPluto}, 2488092.5 - 1, {}},
        TYearsCase{"PlutoSeriesAfter2100", tpMP, tmMP, {obPluto}, 2488434.5 + 10,
                   {"Внимание: момент вне 1890...2100 гг., на которых построена теория Монтенбрука и Пфлегера (Плутон)"}},
        TYearsCase{"PlutoVsop2013In2166", tpVSOP2013, tmMP, {obPluto}, 2512345.5, {}},
        TYearsCase{"JupiterVsop87In4500", tpVSOP87, tmMP, {obJupiter}, kJ2000 + 2500 * kYear,
                   {"Внимание: момент вне 0...4000 гг., на которых построена теория VSOP87 (Юпитер)"}},
        TYearsCase{"MarsVsop87InMinus2500", tpVSOP87, tmMP, {obMars}, kJ2000 - 4500 * kYear,
                   {"Внимание: момент вне -2000...+6000 гг., на которых построена теория VSOP87 (Марс)"}},
        TYearsCase{"NeptuneVsop87InMinus2500", tpVSOP87, tmMP, {obNeptune}, kJ2000 - 4500 * kYear, {}},
        TYearsCase{"SunAndTwilightVsop87In6500", tpVSOP87, tmMP, {obSun, obCivilTwilight}, kJ2000 + 4500 * kYear,
                   {"Внимание: момент вне -2000...+6000 гг., на которых построена теория VSOP87 (Солнце)"}},
        TYearsCase{"MarsVsop2013InMinus2500", tpVSOP2013, tmELP82B, {obMars, obMoon}, kJ2000 - 4500 * kYear, {}},
        TYearsCase{"EveryBodyVsop87In2166", tpVSOP87, tmELP82B, AllReportBodies(), 2512345.5,
                   {"Внимание: момент вне 1700...2100 гг., на которых построена теория Pluto95 (Плутон)"}},
        TYearsCase{"EveryBodySeriesInMinus5000", tpMP, tmMP, AllReportBodies(), kJ2000 - 7000 * kYear,
                   {"Внимание: момент вне -4000...+8000 гг., на которых построена теория Монтенбрука и Пфлегера "
                    "(Солнце, Луна, Меркурий, Венера, Земля, Марс, Юпитер, Сатурн, Уран, Нептун)",
                    "Внимание: момент вне 1890...2100 гг., на которых построена теория Монтенбрука и Пфлегера (Плутон)"}},
        TYearsCase{"StarHasNoTheory", tpVSOP87, tmMP, {obStar}, 2512345.5, {}}),
    [](const ::testing::TestParamInfo<TYearsCase>& info) { return std::string(info.param.Name); });

}  // namespace
