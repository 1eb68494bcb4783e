// The declination, perihelion, Moon phase and rise/set reports against
// moments computed independently of the program: the published VSOP87,
// ELP 2000-82B and PLUTO95 tables evaluated term by term by the scripts of
// tests/data/reference (make_extremes.py, make_reference.py), ERFA for
// precession and nutation.  See tests/data/reference/README.md.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "calculations/declination_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/perihelion_report.h"
#include "calculations/rise_set_report.h"
#include "core/event_search.h"
#include "theories/elp82b/elp82b.h"
#include "theories/vsop87/vsop87.h"
#include "core/astro_constants.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kDay = 86400.0;

// A number of the reference files, whatever the C library's locale.
double Number(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '+')) ++i;
  double v = 0;
  std::from_chars(text.data() + i, text.data() + text.size(), v);
  return v;
}

// One line of a reference file, split into words.
std::vector<std::vector<std::string>> ReferenceLines(const std::string& file, const std::string& kind) {
  std::ifstream in(std::string(NOCTURNIA_TEST_DATA "/reference/") + file);
  EXPECT_TRUE(in.good()) << file;
  std::vector<std::vector<std::string>> out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::vector<std::string> words;
    for (std::string w; s >> w;) words.push_back(w);
    if (!words.empty() && words[0] == kind) out.push_back(words);
  }
  return out;
}

// An extreme of extremes.txt: kind "max" or "min", TT Julian day, value.
struct TExtreme {
  bool Maximum = false;
  double Tt = 0;
  double Value = 0;
};

std::vector<TExtreme> Extremes(const std::string& kind, const std::string& body, double fromTt, double toTt) {
  std::vector<TExtreme> out;
  for (const auto& w : ReferenceLines("extremes.txt", kind)) {
    if (w.size() < 5 || w[1] != body) continue;
    const TExtreme e{w[2] == "max", Number(w[3]), Number(w[4])};
    if (e.Tt >= fromTt && e.Tt <= toTt) out.push_back(e);
  }
  return out;
}

// The published files the reports run on, held in memory for the suite.
class ReferenceReports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Elp82bFolder = NOCTURNIA_TEST_DATA "/theories/elp82b";
    Elp82bLoadAll(nullptr);
    Vsop87Folder = NOCTURNIA_TEST_DATA "/theories/vsop87";
    Vsop87Clear();
    Vsop87InMemory = true;
    for (int n : {3, 7, 8}) Vsop87LoadFile(Vsop87FileName('C', n));
  }
  static void TearDownTestSuite() {
    Elp82bClear();
    Elp82bFolder.clear();
    Vsop87Clear();
    Vsop87InMemory = false;
    Vsop87Folder.clear();
  }
  TFixedDeltaT table_;  // the table says 69 s; the reports below are given another
};

// ---------------------------------------------------------------- declination
// The extremes of the geocentric declination do not depend on the hour the
// span starts at, nor on the parallax option of the window.
struct TDeclinationCase {
  const char* Name;
  TBody Body;
  TTheoryPlanet Planet;
  const char* StartDate;
  const char* StartTime;
  const char* EndDate;
};
void PrintTo(const TDeclinationCase& c, std::ostream* os) { *os << c.Name; }

class DeclinationAgainstReference : public ReferenceReports,
                                    public ::testing::WithParamInterface<TDeclinationCase> {};

TEST_P(DeclinationAgainstReference, GeocentricExtremes) {
  const TDeclinationCase& c = GetParam();
  TDeclinationReportInput in;
  in.Input = MoscowInput(QString::fromLatin1(c.StartDate), QString::fromLatin1(c.StartTime),
                         QString::fromLatin1(c.EndDate), u"23:59:59"_s);
  in.Options.TheoryPlanet = c.Planet;
  in.Options.TheoryMoon = tmELP82B;
  ASSERT_TRUE(in.Options.Parallax);  // the window's default: the report must not follow it
  in.AutoDeltaT = false;
  in.FixedDeltaT = 69.2;
  in.Body = c.Body;
  std::vector<TDeclinationRow> rows;
  BuildDeclinationReport(in, {}, &rows);
  const double toTt = in.Input.EndJD + 69.2 / kDay;
  const std::vector<TExtreme> ref =
      Extremes("DECLINATION", c.Body == obMoon ? "moon" : "sun", in.Input.StartJD + 69.2 / kDay, toTt);
  ASSERT_FALSE(ref.empty());
  ASSERT_EQ(rows.size(), ref.size());
  for (std::size_t i = 0; i < ref.size(); ++i) {
    SCOPED_TRACE(i);
    const double tt = rows[i].LocalJd - in.Input.TimeZone / 24 + 69.2 / kDay;
    EXPECT_EQ(rows[i].Maximum, ref[i].Maximum);
    EXPECT_NEAR((tt - ref[i].Tt) * kDay, 0.0, 60.0);
    EXPECT_NEAR(rows[i].Declination / kRadPerDeg * 3600, ref[i].Value * 3600, 1.0);  // arcseconds
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, DeclinationAgainstReference,
    ::testing::Values(TDeclinationCase{"MoonJanuary2025FromMidnight", obMoon, tpMP, "01.01.2025", "00:00:00", "31.01.2025"},
                      TDeclinationCase{"MoonJanuary2025FromNoon", obMoon, tpMP, "01.01.2025", "12:00:00", "31.01.2025"},
                      TDeclinationCase{"MoonJanuary2025FromEvening", obMoon, tpMP, "01.01.2025", "18:30:00",
                                       "31.01.2025"},
                      TDeclinationCase{"SunDecember2025FromMidnight", obSun, tpVSOP87, "01.12.2025", "00:00:00",
                                       "31.12.2025"},
                      TDeclinationCase{"SunDecember2025FromNoon", obSun, tpVSOP87, "01.12.2025", "12:00:00",
                                       "31.12.2025"}),
    [](const ::testing::TestParamInfo<TDeclinationCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- apsides
// Perihelia and aphelia of two centuries: only the extremes of r over the
// orbit, none of the wiggles the perturbations make near them.
struct TApsisCase {
  const char* Name;
  const char* Body;      // the report's name and the reference's
  const char* RefName;
  double ToleranceDays;  // r is flat at an outer planet's apsis
};
void PrintTo(const TApsisCase& c, std::ostream* os) { *os << c.Name; }

class ApsidesAgainstReference : public ReferenceReports, public ::testing::WithParamInterface<TApsisCase> {};

TEST_P(ApsidesAgainstReference, TwoCenturies) {
  const TApsisCase& c = GetParam();
  TPerihelionReportInput in;
  in.Input = ReadInput(u"+000°00'00,00\""_s, u"+51°28'38,00\""_s, u"0"_s, u"01.01.1900"_s, u"00:00:00"_s,
                       u"31.12.2099"_s, u"23:59:59"_s);
  in.Options.TheoryPlanet = tpVSOP87;  // Pluto: Pluto95
  in.AutoDeltaT = false;
  in.FixedDeltaT = 0;  // UT = TT
  in.Res.Name = QString::fromUtf8(c.Body);
  std::vector<TPerihelionRow> rows;
  BuildPerihelionReport(in, {}, &rows);
  std::vector<TPerihelionRow> inside;
  for (const TPerihelionRow& r : rows)
    if (r.LocalJd <= in.Input.EndJD) inside.push_back(r);
  const std::vector<TExtreme> ref = Extremes("APSIS", c.RefName, in.Input.StartJD, in.Input.EndJD);
  ASSERT_FALSE(ref.empty());
  ASSERT_EQ(inside.size(), ref.size());
  for (std::size_t i = 0; i < ref.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(inside[i].Kind, ref[i].Maximum ? kSearchMaximum : kSearchMinimum);
    EXPECT_NEAR(inside[i].LocalJd, ref[i].Tt, c.ToleranceDays);
    // VSOP87C's rectangular series against VSOP87D's radius: both within
    // the theory's precision of each other.
    EXPECT_NEAR(inside[i].Distance, ref[i].Value, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(OuterPlanets, ApsidesAgainstReference,
                         ::testing::Values(TApsisCase{"Uranus", "Уран", "uranus", 1.0},
                                           TApsisCase{"Neptune", "Нептун", "neptune", 2.0},
                                           TApsisCase{"Pluto", "Плутон", "pluto", 1.0}),
                         [](const ::testing::TestParamInfo<TApsisCase>& info) { return std::string(info.param.Name); });

TEST_F(ReferenceReports, EarthPerihelionAndAphelionOf2025) {
  TPerihelionReportInput in;
  in.Input = ReadInput(u"+000°00'00,00\""_s, u"+51°28'38,00\""_s, u"0"_s, u"01.01.2025"_s, u"00:00:00"_s,
                       u"31.12.2025"_s, u"23:59:59"_s);
  in.Options.TheoryPlanet = tpVSOP87;
  in.AutoDeltaT = false;
  in.FixedDeltaT = 0;
  in.Res.Name = u"Земля"_s;
  std::vector<TPerihelionRow> rows;
  BuildPerihelionReport(in, {}, &rows);
  const std::vector<TExtreme> ref = Extremes("APSIS", "earth", in.Input.StartJD, in.Input.EndJD);
  ASSERT_EQ(ref.size(), 2u);
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR((rows[i].LocalJd - ref[i].Tt) * kDay, 0.0, 60.0);
}

// ---------------------------------------------------------------- Delta T
// The moon-phases and rise/set reports run on the Delta T the user fixed,
// not on the table's.
struct TDeltaTCase {
  const char* Name;
  double Seconds;
};
void PrintTo(const TDeltaTCase& c, std::ostream* os) { *os << c.Name; }

class PhasesWithFixedDeltaT : public ReferenceReports, public ::testing::WithParamInterface<TDeltaTCase> {};

TEST_P(PhasesWithFixedDeltaT, UtIsTtMinusTheTypedDeltaT) {
  const double dt = GetParam().Seconds;
  TMoonPhasesReportInput in;
  in.Input = ReadInput(u"+000°00'00,00\""_s, u"+51°28'38,00\""_s, u"0"_s, u"01.01.2025"_s, u"00:00:00"_s,
                       u"28.02.2025"_s, u"23:59:59"_s);
  in.TheoryPlanet = tpVSOP87;
  in.TheoryMoon = tmELP82B;
  in.AutoDeltaT = false;
  in.FixedDeltaT = dt;
  std::vector<TMoonPhaseRow> rows;
  BuildMoonPhasesReport(in, {}, &rows);
  std::vector<std::pair<int, double>> ref;
  for (const auto& w : ReferenceLines("events_2025.txt", "PHASE")) {
    const double tt = Number(w[2]);
    if (tt - dt / kDay >= in.Input.StartJD && tt - dt / kDay <= in.Input.EndJD) ref.push_back({static_cast<int>(Number(w[1])), tt});
  }
  ASSERT_EQ(rows.size(), ref.size());
  ASSERT_GE(rows.size(), 7u);
  for (std::size_t i = 0; i < ref.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].Phase, ref[i].first);
    EXPECT_NEAR((rows[i].LocalJd + dt / kDay - ref[i].second) * kDay, 0.0, 5.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seconds, PhasesWithFixedDeltaT,
                         ::testing::Values(TDeltaTCase{"Zero", 0}, TDeltaTCase{"Hundred", 100},
                                           TDeltaTCase{"Thousand", 1000}, TDeltaTCase{"MinusThousand", -1000}),
                         [](const ::testing::TestParamInfo<TDeltaTCase>& info) { return std::string(info.param.Name); });

class MoonRiseWithFixedDeltaT : public ReferenceReports, public ::testing::WithParamInterface<TDeltaTCase> {};

TEST_P(MoonRiseWithFixedDeltaT, AgainstTheReferenceOfThatDeltaT) {
  const double dt = GetParam().Seconds;
  int compared = 0;
  for (const auto& w : ReferenceLines("moonrise_delta_t.txt", "DT")) {
    if (Number(w[1]) != dt) continue;
    // DT <dt> MOONRISESET MOSCOW <lat> <lon> <zone> <date> <rise> <set>
    const QString date = QString::fromStdString(w[7].substr(8, 2) + "." + w[7].substr(5, 2) + "." + w[7].substr(0, 4));
    SCOPED_TRACE(w[7]);
    TRiseSetReportInput in;
    in.Input = MoscowInput(date, u"00:00:00"_s, date, u"23:59:59"_s);
    in.Options.TheoryMoon = tmELP82B;
    in.Object.Body = obMoon;
    in.Object.DisplayName = u"Луна"_s;
    in.AutoDeltaT = false;
    in.FixedDeltaT = dt;
    std::vector<TRiseSetDay> days;
    BuildRiseSetReport(in, {}, &days);
    ASSERT_EQ(days.size(), 1u);
    const double jd0 = in.Input.StartDate - in.Input.TimeZone / 24;
    const std::pair<std::string, double> pairs[2] = {{w[8], days[0].Events.Rise}, {w[9], days[0].Events.Set}};
    for (const auto& [refText, got] : pairs) {
      EXPECT_EQ(refText != "-", DailyEventHappens(got));
      if (refText == "-" || !DailyEventHappens(got)) continue;
      EXPECT_NEAR((jd0 + got - Number(refText)) * kDay, 0.0, 5.0);
      ++compared;
    }
  }
  EXPECT_GT(compared, 60);
}

INSTANTIATE_TEST_SUITE_P(Seconds, MoonRiseWithFixedDeltaT,
                         ::testing::Values(TDeltaTCase{"Thousand", 1000}, TDeltaTCase{"ThreeThousand", 3000}),
                         [](const ::testing::TestParamInfo<TDeltaTCase>& info) { return std::string(info.param.Name); });

}  // namespace
