// The compiled-in term tables: the generator reproduces them from the
// published data files, and their shape and quoted rows are the published ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "theories/mp/mp_series_tables.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MpTablesTest, GeneratedTablesAreUpToDate) {
  const std::string out = std::string(NOCTURNIA_MP_WORK_DIR) + "/mp_series_tables.regenerated.cpp";
  std::remove(out.c_str());
  const std::string cmd = std::string("\"") + NOCTURNIA_MPGEN + "\" \"" + NOCTURNIA_SOURCE_DIR +
                          "/tools/mpgen/data\" \"" + out + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const std::string committed =
      ReadAll(std::string(NOCTURNIA_SOURCE_DIR) + "/src/theories/mp/mp_series_tables.cpp");
  ASSERT_FALSE(committed.empty());
  EXPECT_TRUE(ReadAll(out) == committed)
      << "src/theories/mp/mp_series_tables.cpp differs from what tools/mpgen makes of the data";
}

TEST(MpTablesTest, GeneratorRejectsABrokenTable) {
  const std::string dir = std::string(NOCTURNIA_MP_WORK_DIR) + "/broken-data";
  std::system(("mkdir -p \"" + dir + "\"").c_str());
  const std::string src = std::string(NOCTURNIA_SOURCE_DIR) + "/tools/mpgen/data/";
  for (const char* f : {"sun", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune",
                        "pluto", "moon"}) {
    std::string text = ReadAll(src + f + ".txt");
    // A count that promises one row more than there is.
    if (std::string(f) == "mars") text.replace(text.find(" 0 12\n"), 6, " 0 13\n");
    std::ofstream(dir + "/" + f + ".txt", std::ios::binary) << text;
  }
  const std::string cmd = std::string("\"") + NOCTURNIA_MPGEN + "\" \"" + dir + "\" \"" + dir +
                          "/out.cpp\" 2>/dev/null";
  EXPECT_NE(std::system(cmd.c_str()), 0);
}

struct TShape {
  const TMpBodySeries* body;
  int counts[5];
};

TEST(MpTablesTest, SeriesHaveThePublishedNumberOfTerms) {
  const TShape kShapes[] = {
      {&MpSunSeries, {23, 13, 12, 4, 0}},      {&MpMercurySeries, {36, 7, 10, 1, 0}},
      {&MpVenusSeries, {4, 27, 3, 6, 2}},      {&MpMarsSeries, {12, 53, 29, 12, 0}},
      {&MpJupiterSeries, {48, 2, 0, 0, 0}},    {&MpSaturnSeries, {54, 14, 3, 0, 0}},
      {&MpUranusSeries, {7, 19, 35, 9, 0}},    {&MpNeptuneSeries, {5, 6, 24, 0, 0}},
      {&MpPlutoSeries, {18, 8, 0, 0, 0}},
  };
  for (const TShape& s : kShapes) {
    int n = 0;
    while (n < 5 && s.counts[n] != 0) ++n;
    ASSERT_EQ(s.body->count, n);
    for (int k = 0; k < n; ++k) EXPECT_EQ(s.body->series[k].count, s.counts[k]) << k;
  }
  // Uranus' last series carries the phase 2 M5.
  EXPECT_EQ(MpUranusSeries.series[3].perturber, 6);
  EXPECT_EQ(MpUranusSeries.series[3].phaseMultiple, 2);
  EXPECT_EQ(MpUranusSeries.series[3].phaseAnomaly, 5);
}

void ExpectRow(const TMpTerm& t, int I, int i1, int iT, double dlc, double dls, double drc, double drs,
               double dbc, double dbs) {
  EXPECT_EQ(t.I, I);
  EXPECT_EQ(t.i1, i1);
  EXPECT_EQ(t.iT, iT);
  EXPECT_EQ(t.dlc, dlc);
  EXPECT_EQ(t.dls, dls);
  EXPECT_EQ(t.drc, drc);
  EXPECT_EQ(t.drs, drs);
  EXPECT_EQ(t.dbc, dbc);
  EXPECT_EQ(t.dbs, dbs);
}

TEST(MpTablesTest, QuotedFirstRows) {
  const TMpTerm* sun = MpSunSeries.series[0].terms;
  ExpectRow(sun[0], 1, 0, 0, -0.22, 6892.76, -16707.37, -0.54, 0.00, 0.00);
  ExpectRow(sun[1], 1, 0, 1, -0.06, -17.35, 42.04, -0.15, 0.00, 0.00);
  ExpectRow(sun[2], 1, 0, 2, -0.01, -0.05, 0.13, -0.02, 0.00, 0.00);
  const TMpTerm* mer = MpMercurySeries.series[0].terms;
  ExpectRow(mer[0], 1, 0, 0, 259.74, 84547.39, -78342.34, 0.01, 11683.22, 21203.79);
  ExpectRow(mer[1], 1, 0, 1, 2.30, 5.04, -7.52, 0.02, 138.55, -71.01);
  ExpectRow(mer[2], 1, 0, 2, 0.01, -0.01, 0.01, 0.01, -0.19, -0.54);
  const TMpTerm* plu = MpPlutoSeries.series[0].terms;
  ExpectRow(plu[0], 1, 0, 0, 0.06, 100924.08, -960396.0, 15965.1, 51987.68, -24288.76);
  ExpectRow(plu[1], 2, 0, 0, 3274.74, 17835.12, -118252.2, 3632.4, 12687.49, -6049.72);
  ExpectRow(plu[2], 3, 0, 0, 1543.52, 4631.99, -21446.6, 1167.0, 3504.0, -1853.1);
}

TEST(MpTablesTest, RowsOutsideTheirBoundsArePresent) {
  auto has = [](const TMpSeries& s, int I, int i1) {
    for (int k = 0; k < s.count; ++k)
      if (s.terms[k].I == I && s.terms[k].i1 == i1 && s.terms[k].iT == 0) return true;
    return false;
  };
  EXPECT_TRUE(has(MpSaturnSeries.series[0], 1, 1));
  EXPECT_TRUE(has(MpSaturnSeries.series[0], 2, 1));
  EXPECT_TRUE(has(MpNeptuneSeries.series[2], 0, -1));
}

TEST(MpTablesTest, LunarTablesAsPublished) {
  const TMpMoonSolTerm& a0 = MpMoonAddSol[0];
  EXPECT_EQ(a0.coeffl, 13.902);
  EXPECT_EQ(a0.coeffS, 14.06);
  EXPECT_EQ(a0.coeffg, -0.001);
  EXPECT_EQ(a0.coeffP, 0.2607);
  EXPECT_EQ(a0.s, 4);
  EXPECT_EQ(MpMoonAddSol[1].coeffS, -4.01);
  EXPECT_EQ(MpMoonAddSol[2].coeffl, 2369.912);
  EXPECT_EQ(MpMoonAddSol[3].coeffP, -0.9781);
  int largest = 0;
  for (int k = 1; k < kMpMoonAddSolCount; ++k)
    if (MpMoonAddSol[k].coeffl > MpMoonAddSol[largest].coeffl) largest = k;
  const TMpMoonSolTerm& big = MpMoonAddSol[largest];
  EXPECT_EQ(big.coeffl, 22639.500);
  EXPECT_EQ(big.coeffS, 22609.07);
  EXPECT_EQ(big.coeffg, 0.079);
  EXPECT_EQ(big.coeffP, 186.5398);
  EXPECT_EQ(big.p, 1);
  EXPECT_EQ(big.q + big.r + big.s, 0);

  const TMpMoonNTerm kAddN[kMpMoonAddNCount] = {
      {-526.069, 0, 0, 1, -2}, {-3.352, 0, 0, 1, -4}, {44.297, 1, 0, 1, -2}, {-6.000, 1, 0, 1, -4},
      {20.599, -1, 0, 1, 0},   {-30.598, -1, 0, 1, -2}, {-24.649, -2, 0, 1, 0}, {-2.000, -2, 0, 1, -2},
      {-22.571, 0, 1, 1, -2},  {10.985, 0, -1, 1, -2}};
  for (int k = 0; k < kMpMoonAddNCount; ++k) {
    EXPECT_EQ(MpMoonAddN[k].coeffN, kAddN[k].coeffN) << k;
    EXPECT_EQ(MpMoonAddN[k].p, kAddN[k].p) << k;
    EXPECT_EQ(MpMoonAddN[k].q, kAddN[k].q) << k;
    EXPECT_EQ(MpMoonAddN[k].r, kAddN[k].r) << k;
    EXPECT_EQ(MpMoonAddN[k].s, kAddN[k].s) << k;
  }
}

}  // namespace
