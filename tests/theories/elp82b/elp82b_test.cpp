// ELP 2000-82B against the authors' Table H (complete series, PREC = 0), in
// both modes, plus the edge cases and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/frames.h"
#include "theories/elp82b/elp82b.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "param_names.h"

namespace {

using theory_test::DataDir;
using theory_test::kQuitQuestion;
using theory_test::TErrorTextGuard;
using theory_test::TScratchDir;

struct TTableH {
  double jd, x, y, z;
};

std::vector<TTableH> CompleteSeriesRows() {
  std::vector<TTableH> rows;
  std::ifstream in(DataDir("elp82b") + "/CHECK_VALUES_TableH.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string jd, date, prec;
    TTableH row{};
    if (!(s >> jd >> date >> prec >> row.x >> row.y >> row.z)) continue;
    if (prec != "0" || jd.find_first_not_of("0123456789.") != std::string::npos) continue;
    row.jd = std::stod(jd);
    rows.push_back(row);
  }
  return rows;
}

class Elp82bTableHTest : public ::testing::TestWithParam<TTableH> {
 protected:
  void SetUp() override { Elp82bFolder = DataDir("elp82b"); }
  void TearDown() override {
    Elp82bClear();
    Elp82bFolder.clear();
  }
  TErrorTextGuard guard;
};

TEST_P(Elp82bTableHTest, EclipticAndEquatorialInBothModes) {
  const TTableH& h = GetParam();
  double eq = 0;
  const TVector3 slow = Elp82bCompute(h.jd, false, eq);
  ASSERT_EQ(ErrorText, "");
  EXPECT_EQ(eq, 2451545.0);
  EXPECT_NEAR(slow.x, h.x, 0.51e-5);
  EXPECT_NEAR(slow.y, h.y, 0.51e-5);
  EXPECT_NEAR(slow.z, h.z, 0.51e-5);
  const TVector3 expectedEqu = MatVec(EclToEquMatrix(0.0), VecFromCartesian(h.x, h.y, h.z));
  const TVector3 slowEqu = Elp82bCompute(h.jd, true, eq);
  EXPECT_NEAR(slowEqu.x, expectedEqu.x, 0.6e-5);
  EXPECT_NEAR(slowEqu.y, expectedEqu.y, 0.6e-5);
  EXPECT_NEAR(slowEqu.z, expectedEqu.z, 0.6e-5);
  // The equator turns about x: x and the distance stay.
  EXPECT_EQ(slowEqu.x, slow.x);
  EXPECT_NEAR(slowEqu.r, slow.r, 1e-9);

  Elp82bLoadAll(nullptr);
  ASSERT_EQ(ErrorText, "");
  const TVector3 fast = Elp82bCompute(h.jd, false, eq);
  const TVector3 fastEqu = Elp82bCompute(h.jd, true, eq);
  EXPECT_EQ(fast.x, slow.x);
  EXPECT_EQ(fast.y, slow.y);
  EXPECT_EQ(fast.z, slow.z);
  EXPECT_EQ(fastEqu.x, slowEqu.x);
  EXPECT_EQ(fastEqu.y, slowEqu.y);
  EXPECT_EQ(fastEqu.z, slowEqu.z);
  EXPECT_EQ(fastEqu.phi, slowEqu.phi);
}

INSTANTIATE_TEST_SUITE_P(TableH, Elp82bTableHTest, ::testing::ValuesIn(CompleteSeriesRows()),
                         [](const ::testing::TestParamInfo<TTableH>& info) {
                           return nocturnia_test::JulianDayName(info.param.jd);
                         });

TEST(Elp82bTableH, FiveCompleteRows) { EXPECT_EQ(CompleteSeriesRows().size(), 5u); }

class Elp82bFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int f = 1; f <= 36; ++f) {
      std::filesystem::copy_file(DataDir("elp82b") + "/ELP" + std::to_string(f), dir.File("ELP" + std::to_string(f)));
    }
    Elp82bFolder = dir.Path();
  }
  void TearDown() override {
    Elp82bClear();
    Elp82bFolder.clear();
  }
  TErrorTextGuard guard;
  TScratchDir dir;
};

TEST_F(Elp82bFilesTest, LoadsWithProgressAndClears) {
  static std::vector<double> seen;
  seen.clear();
  Elp82bLoadAll([](double f) { seen.push_back(f); });
  EXPECT_EQ(ErrorText, "");
  EXPECT_TRUE(Elp82bInMemory);
  ASSERT_EQ(seen.size(), 36u);
  EXPECT_DOUBLE_EQ(seen.front(), 1.0 / 36);
  EXPECT_DOUBLE_EQ(seen.back(), 1.0);
  EXPECT_GT(Elp82bTermCount(), 35000u);
  Elp82bClear();
  EXPECT_FALSE(Elp82bInMemory);
  EXPECT_EQ(Elp82bTermCount(), 0u);
  EXPECT_EQ(Elp82bFileName(7), dir.Path() + "/ELP7");
}

TEST_F(Elp82bFilesTest, ACancelledLoadingLeavesNothingInMemory) {
  // The user cancels while the fifth file is read: the loader stops after
  // it and clears what it had, so the theory reads its files again.
  static int calls;
  calls = 0;
  Elp82bLoadAll([](double) {
    if (++calls == 5) LoadCancelled = true;
  });
  LoadCancelled = false;
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(ErrorText, "");
  EXPECT_FALSE(Elp82bInMemory);
  EXPECT_EQ(Elp82bTermCount(), 0u);
  double eq = 0;
  EXPECT_GT(Elp82bCompute(2451545.0, false, eq).r, 3.5e5);
}

TEST_F(Elp82bFilesTest, AtJ2000OnlyTheUnscaledGroupsCount) {
  // Emptying the secular files (factor t or t^2) leaves the result at t = 0
  // unchanged; the rotation to J2000 is then the identity.
  double eq = 0;
  const TVector3 full = Elp82bCompute(2451545.0, false, eq);
  for (int f : {7, 8, 9, 13, 14, 15, 19, 20, 21, 25, 26, 27, 34, 35, 36}) {
    dir.Write("ELP" + std::to_string(f), "TITLE\n  0  0  0  0  0  0  0  0  0  0  0   0.00000   0.00000     0.000\n");
  }
  const TVector3 reduced = Elp82bCompute(2451545.0, false, eq);
  EXPECT_EQ(ErrorText, "");
  EXPECT_NEAR(reduced.x, full.x, 1e-9);
  EXPECT_NEAR(reduced.y, full.y, 1e-9);
  EXPECT_NEAR(reduced.z, full.z, 1e-9);
  // Longitude at t = 0: atan2(y, x) is V1/rho'' + W1_0 mod 2 pi.
  EXPECT_NEAR(std::atan2(full.y, full.x), std::atan2(reduced.y, reduced.x), 1e-15);
}

struct TElpDamage {
  const char* name;
  int file;
  std::string text;  // "<missing>" removes the file
  std::string error;
};

class Elp82bDamageTest : public Elp82bFilesTest, public ::testing::WithParamInterface<TElpDamage> {};

TEST_P(Elp82bDamageTest, ReportsAndStops) {
  const TElpDamage& c = GetParam();
  const std::string name = "ELP" + std::to_string(c.file);
  if (c.text == "<missing>") {
    std::filesystem::remove(dir.File(name));
  } else {
    dir.Write(name, c.text);
  }
  std::string expected = c.error;
  const auto at = expected.find("{path}");
  if (at != std::string::npos) expected.replace(at, 6, dir.File(name));
  double eq = 0;
  const TVector3 r = Elp82bCompute(2451545.0, true, eq);
  EXPECT_EQ(ErrorText, expected + kQuitQuestion) << "slow";
  EXPECT_EQ(r.r, 0.0);
  ErrorText.clear();
  static int calls;
  calls = 0;
  Elp82bLoadAll([](double) { ++calls; });
  EXPECT_EQ(ErrorText, expected + kQuitQuestion) << "loader";
  EXPECT_EQ(calls, c.file - 1);  // stops at the damaged file
  EXPECT_TRUE(Elp82bInMemory);
}

const std::string kGoodMain = "  0  0  0  2     -411.60287      168.48   -18433.81     -121.62        0.40       -0.18        0.00\n";

INSTANTIATE_TEST_SUITE_P(
    Files, Elp82bDamageTest,
    ::testing::Values(
        TElpDamage{"Missing", 5, "<missing>", "Отсутствует файл:\r\n{path}"},
        TElpDamage{"Empty", 2, "", "В файле нет рядов теории:\r\n{path}"},
        TElpDamage{"TitleOnly", 30, "FIGURE OF THE MOON\n", "В файле нет рядов теории:\r\n{path}"},
        TElpDamage{"CutLine", 1, "T\n" + kGoodMain + kGoodMain.substr(0, 60) + "\n",
                   "Неполная строка в файле:\r\n{path}"},
        TElpDamage{"GarbageLine", 1, "T\n" + kGoodMain + std::string(99, '#') + "\n", "### - не целое число."},
        TElpDamage{"NonNumericAmplitude", 4, "T\n  0  0  0  0  1 270.00000   0.000x3     0.075\n",
                   "0.000x3 - не вещественное число."}),
    [](const ::testing::TestParamInfo<TElpDamage>& info) { return info.param.name; });

}  // namespace
