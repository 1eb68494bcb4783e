// PLUTO95 against the authors' test values (section 4 of pluto.txt), the
// compiled table against a fresh generation from the notice, and the edge
// cases of the evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/frames.h"
#include "pluto95_generate.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "theories/pluto95/pluto95.h"
#include "theories/pluto95/pluto95_table.h"
#include "param_names.h"

namespace {

using theory_test::DataDir;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TTestValue {
  double jd;
  double v[6];  // X, Y, Z (au), X', Y', Z' (au/day)
};

// Section 4 of the notice: "JD:" lines followed by "X :" and "X':" lines.
std::vector<TTestValue> NoticeTestValues() {
  std::vector<TTestValue> values;
  std::istringstream in(ReadAll(DataDir("pluto95") + "/pluto.txt"));
  std::string line;
  while (std::getline(in, line)) {
    const auto at = line.find("JD:");
    if (at == std::string::npos || line.find("Date:") == std::string::npos) continue;
    TTestValue t{};
    t.jd = std::stod(line.substr(at + 3));
    for (int row = 0; row < 2; ++row) {
      std::getline(in, line);
      // "X :-25.48 Y : 22.25 Z : 14.61 au": numbers follow each ':'.
      std::size_t pos = 0;
      for (int k = 0; k < 3; ++k) {
        pos = line.find(':', pos) + 1;
        t.v[row * 3 + k] = std::stod(line.substr(pos));
      }
    }
    values.push_back(t);
  }
  return values;
}

class Pluto95TestValues : public ::testing::TestWithParam<TTestValue> {};

TEST_P(Pluto95TestValues, ReproducesTheAuthorsOutput) {
  const TTestValue& t = GetParam();
  double eq = 0;
  const TVector3 r = Pluto95Compute(t.jd, false, eq);
  EXPECT_EQ(eq, 2451545.0);
  // Printed to 14 decimals; positions of some 40 au carry a few units of the
  // last place of double round-off.
  EXPECT_NEAR(r.x, t.v[0], 3e-14);
  EXPECT_NEAR(r.y, t.v[1], 3e-14);
  EXPECT_NEAR(r.z, t.v[2], 3e-14);
  EXPECT_NEAR(r.vx, t.v[3], 1e-14);
  EXPECT_NEAR(r.vy, t.v[4], 1e-14);
  EXPECT_NEAR(r.vz, t.v[5], 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Notice, Pluto95TestValues, ::testing::ValuesIn(NoticeTestValues()),
                         [](const ::testing::TestParamInfo<TTestValue>& info) {
                           return nocturnia_test::JulianDayName(info.param.jd);
                         });

TEST(Pluto95, NoticeHasFiveTestValues) { EXPECT_EQ(NoticeTestValues().size(), 5u); }

TEST(Pluto95Table, CompiledTableIsTheGeneratorsOutput) {
  const std::string fresh = GeneratePluto95Table(ReadAll(DataDir("pluto95") + "/pluto.txt"));
  const std::string compiled = ReadAll(std::string(NOCTURNIA_SOURCE_DIR) + "/src/theories/pluto95/pluto95_table.cpp");
  EXPECT_EQ(fresh, compiled) << "regenerate with tools/pluto95gen";
}

TEST(Pluto95Table, TellingRowsAndSwappedPoissonColumns) {
  struct TRow {
    int n;
    double f;
    std::int64_t c[6];
  };
  const TRow rows[] = {
      {1, 6.45003954767e-05, {-16338582222, -308294137468, 299584895562, -53545027809, 98425296138, 76159403805}},
      {2, 0.0001083248054773, {-5995086437, -68820910480, 75951634908, -8838029861, 25475793908, 17987340882}},
      {82, 0.0714245719830324, {-438, 531, -471, -362, -181, -229}},
      {83, 0.0001083248054773, {102345278799, -24338350765, 26437625772, 117449924600, -22591501373, 44126663549}},
      {102, 0.0001083248054773, {418209651, 39813894679, -36463065062, 2752753498, -11656050047, -11127973411}},
      {106, 0.0279624510118796, {-1091, -1401, -295, 372, 561, 284}}};
  for (const TRow& r : rows) {
    const TPluto95Row& t = kPluto95Rows[r.n - 1];
    EXPECT_EQ(t.Frequency, r.f) << r.n;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(t.Coeff[k], r.c[k]) << "row " << r.n << " column " << k;
  }
  EXPECT_EQ(kPluto95Secular[0][0], 98083308510);
  EXPECT_EQ(kPluto95Secular[1][1], 57789);
  EXPECT_EQ(kPluto95Secular[2][3], -14029741184);
}

TEST(Pluto95Generator, RejectsAnIncompleteNotice) {
  std::string notice = ReadAll(DataDir("pluto95") + "/pluto.txt");
  const auto at = notice.find("\n106  ");
  ASSERT_NE(at, std::string::npos);
  notice.erase(at, notice.find('\n', at + 1) - at);
  EXPECT_THROW(GeneratePluto95Table(notice), std::runtime_error);
}

TEST(Pluto95, MiddleOfTheSpanIsTheSecularConstantPlusPeriodicCosines) {
  double eq = 0;
  const TVector3 r = Pluto95Compute(2415032.5, false, eq);
  for (int k = 0; k < 3; ++k) {
    std::int64_t sum = kPluto95Secular[k][0];
    for (int n = 0; n < 82; ++n) sum += kPluto95Rows[n].Coeff[2 * k];
    const double got = k == 0 ? r.x : (k == 1 ? r.y : r.z);
    EXPECT_NEAR(got, static_cast<double>(sum) / 1e10, 1e-13) << k;
  }
}

TEST(Pluto95, EclipticFormKeepsXAndDistance) {
  for (double jd : {2341972.5, 2451545.0, 2488073.5, 2200000.0}) {
    double eq1 = 0, eq2 = 0;
    const TVector3 equ = Pluto95Compute(jd, false, eq1);
    const TVector3 ecl = Pluto95Compute(jd, true, eq2);
    EXPECT_EQ(eq1, 2451545.0);
    EXPECT_EQ(eq2, 2451545.0);
    EXPECT_EQ(ecl.x, equ.x);
    EXPECT_NEAR(ecl.r, equ.r, 1e-12);
    const TVector3 expected = MatVec(EquToEclMatrix(0.0), equ);
    EXPECT_EQ(ecl.y, expected.y);
    EXPECT_EQ(ecl.z, expected.z);
  }
}

}  // namespace
