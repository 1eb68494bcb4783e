// The table of reports: each entry found by its name, and each entry's
// builder giving the same lines and CSV rows as its report's builder and CSV
// writer called directly with the same fields.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "calc_test_support.h"
#include "calculations/configurations_report.h"
#include "calculations/coordinates_report.h"
#include "calculations/declination_report.h"
#include "calculations/elongation_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/report_csv.h"
#include "calculations/report_kinds.h"
#include "calculations/rise_set_report.h"

namespace {

// The std::set catches duplicates: insert gives false in .second for a key already there. The
// lookup is compared by address, so FindReportKind has to return the table's own entry and not an
// equal copy.
TEST(ReportKinds, EachNameOnceAndFound) {
  std::set<std::string> keys;
  for (const TReportKind& k : ReportKinds()) {
    EXPECT_TRUE(keys.insert(std::string(k.Key)).second) << k.Key;
    EXPECT_EQ(FindReportKind(k.Key), &k) << k.Key;
    EXPECT_FALSE(k.Title.isEmpty()) << k.Key;
  }
  // Ten distinct keys, with no failed insert above, means exactly ten entries. A new report needs
  // this number raised, and a case in kCases to have its output compared.
  EXPECT_EQ(keys.size(), 10u);
  // An unknown name gives a null pointer, not a default entry, so a caller has to check before
  // using it.
  EXPECT_EQ(FindReportKind("sunspots"), nullptr);
}

// One report: how the case sets its choices, and the report built straight
// from its own builder and CSV writer.
struct TKindCase {
  const char* key;
  // Starts from default-made choices and sets just what the case needs. The same choices then go
  // to both ways of building.
  void (*choose)(TReportChoices& ch);
  // A Csv left empty here is how a case says that its report has no CSV; the test compares that
  // with HasCsv.
  TReportOutput (*direct)(const TReportCommon& c, const TReportChoices& ch);
  // Compared as a vector with what Bodies returns, so the order counts too.
  std::vector<TBody> bodies;
};

// The builder's input with the common fields, named one by one.
template <class TInput>
TInput Fields(const TReportCommon& c) {
  TInput in;
  // Both ties are matched by position. Two flags swapped in one of the lists would still compile
  // and would feed the builder wrong input.
  std::tie(in.Input, in.Options, in.AutoDeltaT, in.FixedDeltaT, in.WithWeekday) =
      std::tie(c.Input, c.Options, c.AutoDeltaT, c.FixedDeltaT, c.WithWeekday);
  return in;
}

const TKindCase kCases[] = {
    {"rise-set",
     [](TReportChoices& ch) {
       ch.Object.Body = obMoon;
       ch.Mode = etmMaxMin;
     },
     [](const TReportCommon& c, const TReportChoices& ch) {
       auto in = Fields<TRiseSetReportInput>(c);
       in.Object = ch.Object;
       in.Mode = ch.Mode;
       std::vector<TRiseSetDay> days;
       // The build has to come first: it fills days through the pointer, and RiseSetCsv then
       // writes its rows from them. The cases below with a rows vector depend on the same order.
       TReportOutput out{BuildRiseSetReport(in, {}, &days), {}};
       out.Csv = RiseSetCsv(in, days);
       return out;
     },
     {obMoon}},
    {"coordinates", [](TReportChoices& ch) { ch.Mode = etmMaxMin; },
     [](const TReportCommon& c, const TReportChoices& ch) {
       auto in = Fields<TCoordinatesReportInput>(c);
       in.Mode = ch.Mode;
       // No rows are collected and Csv stays empty, so HasCsv is expected to be false for this
       // report.
       return TReportOutput{BuildCoordinatesReport(in), {}};
     },
     AllReportBodies()},
    {"coordinates-span",
     [](TReportChoices& ch) {
       ch.Object.Body = obMars;
       // Replaces the whole structure, so the name, the extra column and the step must be set
       // after it or they would be lost.
       ch.Coordinates = DefaultResult17();
       ch.Coordinates.Name = QStringLiteral("Марс");
       ch.Coordinates.Helio.r = true;
       // Half a day. The test's span of 3 days 11 h 30 min holds 6.96 such steps, so there are
       // several rows to compare and the end falls between two steps.
       ch.Coordinates.dt = 0.5;
     },
     [](const TReportCommon& c, const TReportChoices& ch) {
       auto in = Fields<TCoordinatesSpanInput>(c);
       in.Object = ch.Object;
       in.Res = ch.Coordinates;
       std::vector<TCoordinatesSpanRow> rows;
       TReportOutput out{BuildCoordinatesSpanReport(in, {}, &rows), {}};
       out.Csv = CoordinatesSpanCsv(in, rows);
       return out;
     },
     {obMars}},
    {"moon-phases", [](TReportChoices& ch) { ch.Phases = kPhaseFullMoonBit | kPhaseNewMoonBit; },
     [](const TReportCommon& c, const TReportChoices& ch) {
       TMoonPhasesReportInput in;
       // This input takes the two theories as separate fields and not the whole Options, so Fields
       // does not fit and the seven pairs are tied here, again by position.
       std::tie(in.Input, in.TheoryPlanet, in.TheoryMoon, in.Phases, in.AutoDeltaT, in.FixedDeltaT, in.WithWeekday) =
           std::tie(c.Input, c.Options.TheoryPlanet, c.Options.TheoryMoon, ch.Phases, c.AutoDeltaT, c.FixedDeltaT,
                    c.WithWeekday);
       std::vector<TMoonPhaseRow> rows;
       TReportOutput out{BuildMoonPhasesReport(in, {}, &rows), {}};
       out.Csv = MoonPhasesCsv(in, rows);
       return out;
     },
     {obSun, obMoon}},
    {"perihelion",
     [](TReportChoices& ch) {
       // The body goes into Object and its name into Perihelion. The direct call passes on only
       // Perihelion, so the two must mean the same object.
       ch.Object.Body = obMoon;
       ch.Perihelion.Name = QStringLiteral("Луна");
       ch.Perihelion.exc = false;
     },
     [](const TReportCommon& c, const TReportChoices& ch) {
       auto in = Fields<TPerihelionReportInput>(c);
       in.Res = ch.Perihelion;
       std::vector<TPerihelionRow> rows;
       TReportOutput out{BuildPerihelionReport(in, {}, &rows), {}};
       out.Csv = PerihelionCsv(in, rows);
       return out;
     },
     {obMoon}},
    {"declination", [](TReportChoices& ch) { ch.Object.Body = obMoon; },
     [](const TReportCommon& c, const TReportChoices& ch) {
       auto in = Fields<TDeclinationReportInput>(c);
       in.Body = ch.Object.Body;
       std::vector<TDeclinationRow> rows;
       TReportOutput out{BuildDeclinationReport(in, {}, &rows), {}};
       out.Csv = DeclinationCsv(in, rows);
       return out;
     },
     {obMoon}},
    {"elongation", [](TReportChoices&) {},
     [](const TReportCommon& c, const TReportChoices&) {
       // Depends on the common fields alone, which is why the choices are left unnamed and unset.
       return TReportOutput{BuildElongationReport(Fields<TElongationReportInput>(c)), {}};
     },
     AllReportBodies()},
    {"elongation-span",
     [](TReportChoices& ch) {
       // Object.Body and Elongation.Name must agree: the direct call hands over only Elongation,
       // while the table's builder and Bodies receive the whole of the choices.
       ch.Object.Body = obVenus;
       ch.Elongation.Name = QStringLiteral("Венера");
       ch.Elongation.Faza = false;
       ch.Elongation.dt = 0.25;
     },
     [](const TReportCommon& c, const TReportChoices& ch) {
       auto in = Fields<TElongationSpanInput>(c);
       in.Res = ch.Elongation;
       std::vector<TElongationSpanRow> rows;
       TReportOutput out{BuildElongationSpanReport(in, {}, &rows), {}};
       out.Csv = ElongationSpanCsv(in, rows);
       return out;
     },
     {obSun, obVenus}},
    {"configurations", [](TReportChoices& ch) { ch.Apparent = true; },
     [](const TReportCommon& c, const TReportChoices& ch) {
       auto in = Fields<TConfigurationsReportInput>(c);
       in.Apparent = ch.Apparent;
       std::vector<TConfigurationRow> rows;
       TReportOutput out{BuildConfigurationsReport(in, {}, &rows), {}};
       out.Csv = ConfigurationsCsv(in, rows);
       return out;
     },
     {obSun, obMercury, obVenus, obMars, obJupiter, obSaturn, obUranus, obNeptune, obPluto}},
};

class ReportKindBuild : public ::testing::TestWithParam<TKindCase> {};

TEST_P(ReportKindBuild, SameAsItsBuilderAndCsvWriter) {
  const TKindCase& k = GetParam();
  const TReportKind* kind = FindReportKind(k.key);
  ASSERT_NE(kind, nullptr);
  // Not read again, but it lives to the end of the test, so the direct build and both builds
  // through the table run while it is held.
  const TFixedDeltaT deltaT;
  TReportCommon common;
  common.Input = MoscowInput(QStringLiteral("01.03.2025"), QStringLiteral("06:30:00"), QStringLiteral("04.03.2025"),
                             QStringLiteral("18:00:00"));
  common.AutoDeltaT = false;
  common.FixedDeltaT = 70;
  common.WithWeekday = true;
  TReportChoices choices;
  k.choose(choices);
  const TReportOutput direct = k.direct(common, choices);
  const TReportOutput viaTable = kind->Build(common, choices, {}, true);
  // Two empty reports would compare equal and prove nothing, so the test stops here if the direct
  // build gave no lines.
  ASSERT_FALSE(direct.Lines.isEmpty());
  EXPECT_EQ(viaTable.Lines, direct.Lines);
  EXPECT_EQ(viaTable.Csv, direct.Csv);
  // Ties the table's flag to the case: giving a report a CSV writer means changing the flag, the
  // table's builder and the direct function together.
  EXPECT_EQ(kind->HasCsv, !direct.Csv.isEmpty());
  EXPECT_TRUE(viaTable.Found);
  EXPECT_EQ(kind->Bodies(choices), k.bodies);
  // Without csv no CSV rows are made.
  EXPECT_TRUE(kind->Build(common, choices, {}, false).Csv.isEmpty());
}

// GoogleTest wants parameter names of letters, digits and underscores, so the hyphens are dropped:
// "rise-set" becomes "riseset". The names must still differ from one another afterwards, as
// "coordinates" and "coordinatesspan" do.
std::string KindName(const ::testing::TestParamInfo<TKindCase>& info) {
  std::string name;
  for (const char* p = info.param.key; *p != 0; ++p)
    if (*p != '-') name += *p;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, ReportKindBuild, ::testing::ValuesIn(kCases), KindName);

}  // namespace
