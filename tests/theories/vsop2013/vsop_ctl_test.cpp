// The authors' check files VSOP2010.ctl and VSOP2013.ctl: the conversion of
// their elements to rectangular coordinates (no coefficient files needed),
// and with the published VSOP2013 files (NOCTURNIA_VSOP2013_DATA) the full
// evaluation of 9 bodies x 11 dates in both modes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop2013/vsop2013.h"
#include "theories/vsop2013/vsop_elliptic.h"

namespace {

using theory_test::DataDir;
using theory_test::TErrorTextGuard;

struct TCtlEntry {
  int planet;
  double jd;
  double el[6], ecl[6];
};

std::vector<TCtlEntry> ReadCtl(const std::string& path) {
  std::vector<TCtlEntry> entries;
  std::ifstream in(path);
  std::string line;
  int planet = 0;
  while (std::getline(in, line)) {
    if (line.find("PLANETARY EPHEMERIS") != std::string::npos) ++planet;
    const auto at = line.find("Julian Date JD");
    if (at == std::string::npos) continue;
    TCtlEntry e{};
    e.planet = planet;
    e.jd = std::stod(line.substr(at + 14));
    std::getline(in, line);
    std::istringstream a(line);
    for (double& v : e.el) a >> v;
    std::getline(in, line);
    std::istringstream b(line);
    for (double& v : e.ecl) b >> v;
    entries.push_back(e);
  }
  return entries;
}

struct TCtlCase {
  const char* theory;
  const double* gm;
  double gmSun;
};

class VsopConversionTest : public ::testing::TestWithParam<TCtlCase> {};

TEST_P(VsopConversionTest, ElementsOfTheCheckFileGiveItsCoordinates) {
  const TCtlCase& c = GetParam();
  const auto entries = ReadCtl(DataDir(std::string(c.theory) == "VSOP2010" ? "vsop2010" : "vsop2013") + "/" +
                               c.theory + ".ctl");
  ASSERT_EQ(entries.size(), 99u);
  for (const TCtlEntry& e : entries) {
    double out[6];
    ASSERT_TRUE(EllipticToRectangular(e.planet, e.el, c.gm, c.gmSun, out));
    // The printed elements carry 10 decimals: the rounding of lambda, k, h,
    // q and p (5e-11 each) moves the position by up to about 4e-10 of the
    // semi-major axis.
    const double a = e.el[0];
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[k], e.ecl[k], 4e-10 * a) << c.theory << " p" << e.planet << " JD " << e.jd;
    for (int k = 3; k < 6; ++k) EXPECT_NEAR(out[k], e.ecl[k], 0.6e-10) << c.theory << " p" << e.planet << " JD " << e.jd;
  }
}

INSTANTIATE_TEST_SUITE_P(Theories, VsopConversionTest,
                         ::testing::Values(TCtlCase{"VSOP2010", kVsop2010Gm, kVsop2010GmSun},
                                           TCtlCase{"VSOP2013", kVsop2013Gm, kVsop2013GmSun}),
                         [](const ::testing::TestParamInfo<TCtlCase>& info) { return info.param.theory; });

TEST(VsopConversion, CircularOrbitEndsKeplerAtOnce) {
  const double el[6] = {2.0, 1.25, 0.0, 0.0, 0.0, 0.0};
  double out[6];
  ASSERT_TRUE(EllipticToRectangular(3, el, kVsop2013Gm, kVsop2013GmSun, out));
  EXPECT_NEAR(out[0], 2.0 * std::cos(1.25), 1e-15);
  EXPECT_NEAR(out[1], 2.0 * std::sin(1.25), 1e-15);
  EXPECT_EQ(out[2], 0.0);
}

TEST(VsopConversion, ArithmeticFailureIsReported) {
  const double el[6] = {1.0, 0.5, 0.9, 0.9, 0.0, 0.0};  // k^2 + h^2 > 1
  double out[6];
  EXPECT_FALSE(EllipticToRectangular(3, el, kVsop2013Gm, kVsop2013GmSun, out));
}

// The published files, when available.
class Vsop2013DataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = theory_test::Vsop2013DataFolder(NOCTURNIA_VSOP2013_CACHE, reason_);
  }
  void SetUp() override {
    if (folder_.empty()) GTEST_SKIP() << reason_;
    Vsop2013Folder = folder_;
  }
  void TearDown() override {
    Vsop2013Clear();
    Vsop2013Folder.clear();
  }
  TErrorTextGuard guard;
  static std::string folder_, reason_;
};
std::string Vsop2013DataTest::folder_;
std::string Vsop2013DataTest::reason_;

TEST_F(Vsop2013DataTest, AllCheckValuesInBothModes) {
  const auto entries = ReadCtl(DataDir("vsop2013") + "/VSOP2013.ctl");
  ASSERT_EQ(entries.size(), 99u);
  // Slow mode: the first date of each body (a file read per evaluation).
  std::vector<TVector3> slow(10);
  for (int p = 1; p <= 9; ++p) {
    double eq = 0;
    slow[p] = Vsop2013Compute(p, entries[(p - 1) * 11].jd, eq);
    ASSERT_EQ(ErrorText, "");
  }
  static int calls;
  calls = 0;
  Vsop2013LoadAll([](double) { ++calls; });
  ASSERT_EQ(ErrorText, "");
  EXPECT_TRUE(Vsop2013InMemory);
  EXPECT_GT(calls, 9 * 6);
  EXPECT_GT(Vsop2013TermCount(), 2000000u);
  for (const TCtlEntry& e : entries) {
    double el[6];
    ASSERT_TRUE(Vsop2013Elements(e.planet, e.jd, el));
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(el[k], e.el[k], 0.6e-10) << "p" << e.planet << " JD " << e.jd << " element " << k;
    double eq = 0;
    const TVector3 r = Vsop2013Compute(e.planet, e.jd, eq);
    EXPECT_EQ(eq, 2451545.0);
    const double got[6] = {r.x, r.y, r.z, r.vx, r.vy, r.vz};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], e.ecl[k], 0.6e-10) << "p" << e.planet << " JD " << e.jd << " coordinate " << k;
    if (e.jd == entries[(e.planet - 1) * 11].jd) {
      const TVector3& s = slow[e.planet];
      EXPECT_EQ(r.x, s.x);
      EXPECT_EQ(r.y, s.y);
      EXPECT_EQ(r.z, s.z);
      EXPECT_EQ(r.vx, s.vx);
      EXPECT_EQ(r.vz, s.vz);
    }
  }
  EXPECT_EQ(ErrorText, "");
}

// The nine files parsed on worker threads give the same tables, to the bit,
// as the reading on the calling thread alone, with the same progress reports.
TEST_F(Vsop2013DataTest, ParallelLoadingGivesTheSameTablesAsTheSequentialOne) {
  static std::vector<double> progress;
  const auto load = [](bool parallel) {
    VsopParallelLoading = parallel;
    progress.clear();
    Vsop2013LoadAll([](double f) { progress.push_back(f); });
    VsopParallelLoading = true;
  };
  load(false);
  ASSERT_EQ(ErrorText, "");
  const std::uint64_t sequential = Vsop2013TableChecksum();
  const std::size_t terms = Vsop2013TermCount();
  const std::vector<double> sequentialProgress = progress;
  double eq = 0;
  const TVector3 before = Vsop2013Compute(5, 2460000.5, eq);
  load(true);
  ASSERT_EQ(ErrorText, "");
  EXPECT_EQ(Vsop2013TermCount(), terms);
  EXPECT_EQ(Vsop2013TableChecksum(), sequential);
  const TVector3 after = Vsop2013Compute(5, 2460000.5, eq);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.vz, before.vz);
  // The workers' files report every series, as the direct reading does (the
  // waits may add reports of the last figure reached, 0 before the first).
  std::vector<double> distinct;
  for (double f : progress)
    if (f != (distinct.empty() ? 0.0 : distinct.back())) distinct.push_back(f);
  std::vector<double> sequentialDistinct;
  for (double f : sequentialProgress)
    if (sequentialDistinct.empty() || f != sequentialDistinct.back()) sequentialDistinct.push_back(f);
  EXPECT_EQ(distinct, sequentialDistinct);
}

// A file out of the common form (here one with a field the workers do not
// read, a "+" before a multiplier) is read again on the calling thread: same
// tables and no message.
TEST(Vsop2013ParallelLoading, AFileOutOfTheCommonFormIsReadOnTheCallingThread) {
  TErrorTextGuard guard;
  theory_test::TScratchDir dir;
  const std::string header = " VSOP2013  3  1  0      2    EARTH-MOON  VARIABLE A   *T*00";
  const std::string plain =
      "    1   0  0  0  0   0  0  0  0  0    0   0   0   0      0   0  0  0  0.0000000000000000 +00  "
      "1.0000010178000000 +00";
  std::string odd =
      "    2   0  0  3  0   0  0  0  0  0    0   0   0   0      0   0  0  0  0.5000000000000000 -03  "
      "0.0000000000000000 +00";
  odd[13] = '+';  // "+3": a form only the field readers take
  dir.Write("VSOP2013p3.dat", header + "\n" + plain + "\n" + odd + "\n");
  Vsop2013Folder = dir.Path();
  static int missing;
  missing = 0;
  SetAskQuitOnErrorHandler([](const std::string& text) {
    if (text.rfind("Отсутствует файл:", 0) == 0) ++missing;
    return false;  // go on
  });
  VsopParallelLoading = false;
  Vsop2013LoadAll(nullptr);
  const std::uint64_t sequential = Vsop2013TableChecksum();
  EXPECT_EQ(missing, 8);
  VsopParallelLoading = true;
  Vsop2013LoadAll(nullptr);
  EXPECT_EQ(missing, 16);
  EXPECT_EQ(Vsop2013TableChecksum(), sequential);
  EXPECT_EQ(Vsop2013TermCount(), 2u);
  double el[6];
  ASSERT_TRUE(Vsop2013Elements(3, 2451545.0, el));
  EXPECT_NEAR(el[0], 1.0000010178 + 0.5e-3 * std::sin(3 * 1.753470369433), 1e-15);
  Vsop2013Clear();
  Vsop2013Folder.clear();
  SetAskQuitOnErrorHandler(nullptr);
}

}  // namespace
