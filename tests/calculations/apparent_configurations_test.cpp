// The configurations as an almanac gives them, and the Moon in the
// elongation reports, against independent computations: VSOP87 and
// ELP 2000-82B evaluated term by term by the reference script, with rigorous
// light time and aberration and ERFA's precession (rows CONFIG and
// MOONELONG of tests/data/reference/corrections.txt; see the README there).
//
// - Under the almanacs' convention (apparent geocentric longitudes and
//   elongations) every event of 2025 of Mercury .. Neptune falls within 60 s
//   of the reference; the geometric convention of the report's default puts
//   them 5 to 40 minutes off.
// - The Moon's elongation, phase angle and difference of longitudes with
//   nutation on are those of the geometric places: the Moon's vector and the
//   Earth's are both without nutation (the Moon's alone nutated was up to
//   17" off).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "calculations/configurations_report.h"
#include "calculations/elongation_geometry.h"
#include "calculations/elongation_report.h"
#include "core/astro_constants.h"
#include "support/reference_rows.h"
#include "theories/elp82b/elp82b.h"
#include "theories/vsop87/vsop87.h"

using namespace Qt::StringLiterals;

namespace {

const std::string kFile = NOCTURNIA_TEST_DATA "/reference/corrections.txt";
constexpr double kDeltaT = 69.2;  // seconds, the reference's TT - UT1
constexpr double kArcsecPerRad = 206264.80624709636;

// VSOP87 version C (ecliptic and equinox of date, as the service asks for it
// with the equinox of the moment) of the Earth and the eight planets, and
// ELP 2000-82B, from the published files of the test data, held in memory
// for each suite and cleared after it.
class PublishedTheories : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    Vsop87Folder = NOCTURNIA_TEST_DATA "/theories/vsop87";
    Vsop87Clear();
    Vsop87InMemory = true;
    for (int body = 1; body <= 8; ++body) Vsop87LoadFile(Vsop87FileName('C', body));
    Elp82bFolder = NOCTURNIA_TEST_DATA "/theories/elp82b";
    Elp82bLoadAll(nullptr);
  }
  static void TearDownTestSuite() {
    Vsop87Clear();
    Vsop87Folder.clear();
    Elp82bClear();
    Elp82bFolder.clear();
  }
};

TAstroTr Published() {
  TAstroTr o;
  o.TheoryPlanet = tpVSOP87;
  o.TheoryMoon = tmELP82B;
  return o;
}

TBody BodyOf(const std::string& name) {
  static const std::map<std::string, TBody> kBodies = {{"mercury", obMercury}, {"venus", obVenus},
                                                       {"mars", obMars},       {"jupiter", obJupiter},
                                                       {"saturn", obSaturn},   {"uranus", obUranus},
                                                       {"neptune", obNeptune}};
  return kBodies.at(name);
}

// The events of 2025 in UT (the report at Greenwich, zone 0).
const std::vector<TConfigurationRow>& Events2025(bool apparent) {
  static std::map<bool, std::vector<TConfigurationRow>> cache;
  auto it = cache.find(apparent);
  if (it != cache.end()) return it->second;
  TConfigurationsReportInput in;
  in.Input = ReadInput(u"+000°00'00,00\""_s, u"+51°28'38,00\""_s, u"0"_s, u"01.01.2025"_s, u"00:00:00"_s,
                       u"31.12.2025"_s, u"23:59:59"_s);
  in.Options = Published();
  in.AutoDeltaT = false;
  in.FixedDeltaT = kDeltaT;
  in.Apparent = apparent;
  std::vector<TConfigurationRow> rows;
  const QStringList lines = BuildConfigurationsReport(in, {}, &rows);
  EXPECT_EQ(lines.value(1), ConfigurationsConventionLine(apparent));
  return cache[apparent] = rows;
}

// Seconds from the reference moment (TT) to the nearest event of the same
// body and kind; a large number when there is none.
double SecondsOff(const std::vector<TConfigurationRow>& rows, const TReferenceRow& ref) {
  const TBody body = BodyOf(ref.Fields.at(0));
  const std::string& event = ref.Fields.at(1);
  const double tt = ref.Number(2);
  double best = 1e9;
  for (const TConfigurationRow& r : rows) {
    if (r.Body != body || event != r.Event) continue;
    best = std::min(best, std::fabs((r.LocalJd + kDeltaT / 86400.0 - tt) * 86400.0));
  }
  return best;
}

std::string RowName(const ::testing::TestParamInfo<TReferenceRow>& info) {
  std::string name = info.param.Fields.at(0) + "_" + info.param.Fields.at(1) + "_" + info.param.Fields.at(2);
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
}

class AlmanacConfiguration : public PublishedTheories, public ::testing::WithParamInterface<TReferenceRow> {};

TEST_P(AlmanacConfiguration, WithinAMinuteOfTheReference) {
  const double off = SecondsOff(Events2025(true), GetParam());
  EXPECT_LT(off, 60.0);
  // The geometric convention, the report's default, is minutes away.
  EXPECT_GT(SecondsOff(Events2025(false), GetParam()), 60.0);
}

INSTANTIATE_TEST_SUITE_P(Reference2025, AlmanacConfiguration, ::testing::ValuesIn(ReferenceRows(kFile, "CONFIG")),
                         RowName);

// Every event the apparent report prints in 2025 is one of the reference's.
class AlmanacConfigurations : public PublishedTheories {};

TEST_F(AlmanacConfigurations, NoEventBesideTheReference) {
  const std::vector<TReferenceRow> refs = ReferenceRows(kFile, "CONFIG");
  for (const TConfigurationRow& r : Events2025(true)) {
    if (r.Body == obPluto) continue;  // Pluto95 stands for VSOP87: not in the reference
    bool found = false;
    for (const TReferenceRow& ref : refs)
      found = found || (BodyOf(ref.Fields.at(0)) == r.Body && ref.Fields.at(1) == r.Event &&
                        std::fabs(r.LocalJd + kDeltaT / 86400.0 - ref.Number(2)) < 60.0 / 86400.0);
    EXPECT_TRUE(found) << BodyName(r.Body) << " " << r.Event << " JD " << r.LocalJd;
  }
}

class MoonElongation : public PublishedTheories, public ::testing::WithParamInterface<TReferenceRow> {};

TEST_P(MoonElongation, NutationLeavesTheGeometricQuantities) {
  const TReferenceRow& ref = GetParam();
  const double jd = ref.Number(0);
  const double E = ref.Number(1) * kRadPerDeg, i = ref.Number(2) * kRadPerDeg, D = ref.Number(3) * kRadPerDeg;
  TAstroTr o = Published();
  o.Light = false;  // the reference's places are geometric
  o.Parallax = false;
  o.Nut = true;
  const TElongation e = ElongationAt(o, obMoon, 0.0, 0.0, kDeltaT, jd);
  EXPECT_NEAR((e.E - E) * kArcsecPerRad, 0.0, 0.3);
  EXPECT_NEAR((e.i - i) * kArcsecPerRad, 0.0, 0.3);
  EXPECT_NEAR(std::remainder(e.D - D, kTwoPi) * kArcsecPerRad, 0.0, 0.3);
  // With nutation and without: the same quantities.
  o.Nut = false;
  const TElongation mean = ElongationAt(o, obMoon, 0.0, 0.0, kDeltaT, jd);
  EXPECT_NEAR((mean.E - e.E) * kArcsecPerRad, 0.0, 1e-6);
  EXPECT_NEAR(std::remainder(mean.D - e.D, kTwoPi) * kArcsecPerRad, 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(ReferenceScript, MoonElongation, ::testing::ValuesIn(ReferenceRows(kFile, "MOONELONG")),
                         [](const ::testing::TestParamInfo<TReferenceRow>& info) {
                           std::string name = "JD" + info.param.Fields.at(0);
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

// With parallax the Moon's quantities are topocentric, and the header says
// so; without, the line is absent.
TEST(MoonElongationHeader, SaysWhenTheMoonIsTopocentric) {
  TAstroTr o;
  o.Parallax = true;
  EXPECT_EQ(TopocentricMoonLine(o), u"Для Луны значения топоцентрические (с учетом параллакса для места наблюдения)"_s);
  o.Parallax = false;
  EXPECT_TRUE(TopocentricMoonLine(o).isEmpty());
}

}  // namespace
