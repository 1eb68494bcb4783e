// The series kernels at every dispatch level (forced one after another with
// NOCTURNIA_SERIES_KERNEL, so that one machine runs them all; a level the
// processor lacks is skipped) against long-double sums, and the theories
// evaluated with each level against the plain evaluation (the library's sine
// and cosine, term by term).
//
// The levels are not compared bit for bit: the vector levels add the terms in
// partial sums per lane and use their own sine and cosine (within 4e-16 of
// the exact values), so the last bits of a sum may differ between levels.  What
// holds, and what is tested, is agreement with the plain evaluation to 1e-14
// of the length of the position (and of the velocity) over the authors'
// check dates and a dense sample of moments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "theories/elp82b/elp82b.h"
#include "theories/coefficient_files/series_kernels.h"
#include "theories/coefficient_files/series_kernels_table.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop2013/vsop2013.h"
#include "theories/vsop87/vsop87.h"

#if NOCTURNIA_TEST_WIDE8_KERNELS
namespace series_kernels_wide8 {
extern const TSeriesKernelTable kTable;
}
#endif

// The level's name in messages (for TEST_P's parameter).
void PrintTo(TSeriesKernelLevel level, std::ostream* os) { *os << SeriesKernelLevelName(level); }

namespace {

using theory_test::DataDir;
using theory_test::TErrorTextGuard;

constexpr double kTolerance = 1e-14;

// Chooses a level through the environment variable, as a user would.
TSeriesKernelLevel Force(TSeriesKernelLevel level) {
  setenv("NOCTURNIA_SERIES_KERNEL", SeriesKernelLevelName(level), 1);
  return ChooseSeriesKernelLevel();
}

void Unforce() {
  unsetenv("NOCTURNIA_SERIES_KERNEL");
  ChooseSeriesKernelLevel();
}

class SeriesKernelLevelTest : public ::testing::TestWithParam<TSeriesKernelLevel> {
 protected:
  void SetUp() override {
    if (Force(GetParam()) != GetParam())
      GTEST_SKIP() << "this processor (or this build) has no " << SeriesKernelLevelName(GetParam()) << " kernels";
  }
  void TearDown() override { Unforce(); }
  TErrorTextGuard guard;
};

double Length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

// |a - b| / |b| for the position and for the velocity.
void ExpectClose(const TVector3& got, const TVector3& plain, const std::string& what) {
  const double dr = Length(got.x - plain.x, got.y - plain.y, got.z - plain.z);
  const double dv = Length(got.vx - plain.vx, got.vy - plain.vy, got.vz - plain.vz);
  EXPECT_LE(dr, kTolerance * Length(plain.x, plain.y, plain.z)) << what << " position";
  EXPECT_LE(dv, kTolerance * Length(plain.vx, plain.vy, plain.vz)) << what << " velocity";
}

// Random tables of the sizes the tails and blocks meet, phases and rates of
// the theories' range.
struct TTable {
  std::vector<double> a, b, c, y2, y3, y4;
  explicit TTable(std::size_t n, std::mt19937_64& rng) {
    std::uniform_real_distribution<double> amp(-1.0, 1.0), phase(-1.0e4, 1.0e4), rate(-1.0e5, 1.0e5),
        small(-1.0e-2, 1.0e-2);
    for (std::size_t k = 0; k < n; ++k) {
      a.push_back(amp(rng) * std::pow(10.0, -static_cast<double>(k % 9)));
      b.push_back(phase(rng));
      c.push_back(rate(rng));
      y2.push_back(small(rng));
      y3.push_back(small(rng) * 1e-3);
      y4.push_back(small(rng) * 1e-5);
    }
  }
  double Scale() const {
    double s = 0;
    for (double v : a) s += std::fabs(v);
    return s;
  }
};

// The kernels of one table against long-double sums over random tables of
// the sizes the tails and blocks meet.
void ExpectTableMatchesLongDoubleSums(const TSeriesKernelTable& k) {
  std::mt19937_64 rng(20261231);
  for (std::size_t n : {0u, 1u, 2u, 3u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 23u, 24u, 25u, 100u, 1001u}) {
    const TTable tb(n, rng);
    for (double t : {0.0, 0.37, -2.5, 4.9}) {
      long double cosSum = 0, sinSum = 0, sinCos = 0, poly = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const long double phi = tb.b[i] + tb.c[i] * t;  // the rounded phase the kernels form
        const double phiD = tb.b[i] + tb.c[i] * t;
        cosSum += tb.a[i] * std::cos(static_cast<long double>(phiD));
        sinSum += tb.a[i] * std::sin(static_cast<long double>(phiD));
        sinCos += tb.a[i] * std::sin(static_cast<long double>(phiD)) + tb.b[i] * 1e-4 * std::cos(phi);
        const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
        const double phiP = (((tb.b[i] + tb.c[i] * t) + tb.y2[i] * t2) + tb.y3[i] * t3) + tb.y4[i] * t4;
        poly += tb.a[i] * std::sin(static_cast<long double>(phiP));
      }
      std::vector<double> co(n);
      for (std::size_t i = 0; i < n; ++i) co[i] = tb.b[i] * 1e-4;
      const double scale = tb.Scale() + 1e-300;
      const std::string what = "n " + std::to_string(n) + " t " + std::to_string(t);
      EXPECT_LE(std::fabs(k.SumCos(tb.a.data(), tb.b.data(), tb.c.data(), t, n) - cosSum), kTolerance * scale) << what;
      double sc = 0, ss = 0;
      k.SumCosSin(tb.a.data(), tb.a.data(), tb.b.data(), tb.c.data(), t, n, sc, ss);
      EXPECT_LE(std::fabs(sc - cosSum), kTolerance * scale) << what;
      EXPECT_LE(std::fabs(ss - sinSum), kTolerance * scale) << what;
      EXPECT_LE(std::fabs(k.SumSin(tb.a.data(), tb.b.data(), tb.c.data(), t, n) - sinSum), kTolerance * scale) << what;
      double coScale = scale;
      for (double v : co) coScale += std::fabs(v);
      EXPECT_LE(std::fabs(k.SumSinCos(tb.a.data(), co.data(), tb.b.data(), tb.c.data(), t, n) - sinCos),
                kTolerance * coScale)
          << what;
      EXPECT_LE(std::fabs(k.SumSinPoly4(tb.a.data(), tb.b.data(), tb.c.data(), tb.y2.data(), tb.y3.data(),
                                        tb.y4.data(), t, n) -
                          poly),
                kTolerance * scale)
          << what;
      // The batch of sines and cosines of the map, the phases as arguments.
      std::vector<double> x(n), s(n), c(n);
      for (std::size_t i = 0; i < n; ++i) x[i] = tb.b[i] + tb.c[i] * t;
      k.SinCosArray(x.data(), n, s.data(), c.data());
      for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(s[i], std::sin(static_cast<long double>(x[i])), 4e-16) << what << " term " << i;
        EXPECT_NEAR(c[i], std::cos(static_cast<long double>(x[i])), 4e-16) << what << " term " << i;
      }
    }
  }
}

// The public entries with the phases' bound of the random tables: the level
// in force, as the theories call it.
constexpr TPhaseBound kTableBound{1.0e4, 1.0e5};
const TSeriesKernelTable kLevelInForce = {
    [](const double* a, const double* b, const double* c, double t, std::size_t n) {
      return SumCos(a, b, c, t, n, kTableBound);
    },
    [](const double* a, const double* ac, const double* b, const double* c, double t, std::size_t n, double& sc,
       double& ss) { SumCosSin(a, ac, b, c, t, n, kTableBound, sc, ss); },
    [](const double* s, const double* co, const double* b, const double* c, double t, std::size_t n) {
      return SumSinCos(s, co, b, c, t, n, kTableBound);
    },
    [](const double* x, const double* b, const double* c, double t, std::size_t n) {
      return SumSin(x, b, c, t, n, kTableBound);
    },
    [](const double* x, const double* y0, const double* y1, const double* y2, const double* y3, const double* y4,
       double t, std::size_t n) { return SumSinPoly4(x, y0, y1, y2, y3, y4, t, n, true); },
    [](const double* x, std::size_t n, double* s, double* c) { SinCosArray(x, n, s, c); },
    nullptr,
    nullptr,
};

TEST_P(SeriesKernelLevelTest, KernelsMatchLongDoubleSums) { ExpectTableMatchesLongDoubleSums(kLevelInForce); }

#if NOCTURNIA_TEST_WIDE8_KERNELS
// Eight lanes, as the AVX-512 level has them, built from AVX2 vectors.
TEST(SeriesKernelEightLanes, KernelsMatchLongDoubleSums) {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma"))
    GTEST_SKIP() << "this processor has no AVX2 with FMA";
  ExpectTableMatchesLongDoubleSums(series_kernels_wide8::kTable);
}
#endif

// Many runs in one call give what one call for each run gives (the short runs
// of the series' higher powers of time take this path).
TEST_P(SeriesKernelLevelTest, SpansGiveTheSumsOfOneCallEach) {
  std::mt19937_64 rng(7);
  const TTable tb(120, rng);
  const TPhaseBound bound{1.0e4, 1.0e5};
  std::vector<TTermSpan> spans;
  std::uint32_t first = 0;
  for (std::uint32_t count : {0u, 1u, 3u, 4u, 5u, 8u, 17u, 2u, 80u}) {
    spans.push_back(TTermSpan{first, count});
    first += count;
  }
  ASSERT_EQ(first, 120u);
  const std::size_t n = spans.size();
  for (double t : {0.37, -2.5}) {
    std::vector<double> cosOnly(n), cosSum(n), sinSum(n);
    SumCosSpans(tb.a.data(), tb.b.data(), tb.c.data(), t, spans.data(), n, bound, cosOnly.data());
    SumCosSinSpans(tb.a.data(), tb.c.data(), tb.b.data(), tb.c.data(), t, spans.data(), n, bound, cosSum.data(),
                   sinSum.data());
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t f = spans[i].First, m = spans[i].Count;
      double sc = 0, ss = 0;
      SumCosSin(tb.a.data() + f, tb.c.data() + f, tb.b.data() + f, tb.c.data() + f, t, m, bound, sc, ss);
      EXPECT_EQ(cosOnly[i], SumCos(tb.a.data() + f, tb.b.data() + f, tb.c.data() + f, t, m, bound)) << i;
      EXPECT_EQ(cosSum[i], sc) << i;
      EXPECT_EQ(sinSum[i], ss) << i;
    }
  }
}

// Moments from jd0 to jd1, evenly spread.
std::vector<double> Moments(double jd0, double jd1, int count) {
  std::vector<double> jd;
  for (int i = 0; i < count; ++i) jd.push_back(jd0 + (jd1 - jd0) * i / (count - 1));
  return jd;
}

// The dates of the authors' check file vsop87.chk.
std::vector<double> Vsop87CheckDates() {
  std::vector<double> dates;
  std::ifstream in(DataDir("vsop87") + "/vsop87.chk");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream title(line);
    std::string version, body, jd;
    if (title >> version >> body >> jd && version.rfind("VSOP87", 0) == 0 && jd.rfind("JD", 0) == 0) {
      const double v = std::stod(jd.substr(2));
      bool seen = false;
      for (double d : dates) seen = seen || d == v;
      if (!seen) dates.push_back(v);
    }
  }
  return dates;
}

TEST_P(SeriesKernelLevelTest, Vsop87AgreesWithThePlainEvaluation) {
  Vsop87Folder = DataDir("vsop87");
  Vsop87LoadAll(nullptr);
  ASSERT_EQ(ErrorText, "");
  std::vector<double> dates = Vsop87CheckDates();
  ASSERT_EQ(dates.size(), 10u);
  // 4000 BC to AD 6000 in 211 steps (about 47 years: no orbit repeats).
  for (double jd : Moments(260423.5, 3912503.5, 212)) dates.push_back(jd);
  for (char letter : {'A', 'B', 'C', 'D', 'E'}) {
    for (int body = 1; body <= 8; ++body) {
      for (double jd : dates) {
        double eq = 0;
        const TVector3 got = Vsop87Compute(letter, body, jd, eq);
        Force(TSeriesKernelLevel::Plain);
        const TVector3 plain = Vsop87Compute(letter, body, jd, eq);
        Force(GetParam());
        ExpectClose(got, plain, std::string("VSOP87") + letter + " body " + std::to_string(body) + " JD " +
                                    std::to_string(jd));
      }
    }
  }
  // The elements: a relative, the others (radians, eccentricity and
  // inclination parts) absolute.
  for (int body = 1; body <= 8; ++body) {
    for (double jd : dates) {
      double eq = 0;
      const TVector3 got = Vsop87Compute(' ', body, jd, eq);
      Force(TSeriesKernelLevel::Plain);
      const TVector3 plain = Vsop87Compute(' ', body, jd, eq);
      Force(GetParam());
      const std::string what = "VSOP87 elements body " + std::to_string(body) + " JD " + std::to_string(jd);
      EXPECT_LE(std::fabs(got.x - plain.x), kTolerance * plain.x) << what;
      EXPECT_LE(std::remainder(got.y - plain.y, 2 * M_PI), kTolerance * 10) << what;
      const double g[4] = {got.z, got.vx, got.vy, got.vz}, p[4] = {plain.z, plain.vx, plain.vy, plain.vz};
      for (int k = 0; k < 4; ++k) EXPECT_LE(std::fabs(g[k] - p[k]), kTolerance) << what << " element " << k;
    }
  }
  Vsop87Clear();
  Vsop87Folder.clear();
}

TEST_P(SeriesKernelLevelTest, Elp82bAgreesWithThePlainEvaluation) {
  Elp82bFolder = DataDir("elp82b");
  Elp82bLoadAll(nullptr);
  ASSERT_EQ(ErrorText, "");
  // The dates of the authors' Table H, then 3000 BC to AD 7000 in steps of
  // 9.97 days' more than 20 years.
  std::vector<double> dates = {2469000.5, 2449000.5, 2429000.5, 2409000.5, 2389000.5};
  for (double jd : Moments(625307.5, 4277387.5, 501)) dates.push_back(jd);
  for (bool equatorial : {false, true}) {
    for (double jd : dates) {
      double eq = 0;
      const TVector3 got = Elp82bCompute(jd, equatorial, eq);
      Force(TSeriesKernelLevel::Plain);
      const TVector3 plain = Elp82bCompute(jd, equatorial, eq);
      Force(GetParam());
      const double dr = Length(got.x - plain.x, got.y - plain.y, got.z - plain.z);
      EXPECT_LE(dr, kTolerance * plain.r) << "JD " << jd << (equatorial ? " equatorial" : " ecliptic");
    }
  }
  Elp82bClear();
  Elp82bFolder.clear();
}

TEST_P(SeriesKernelLevelTest, Vsop2013AgreesWithThePlainEvaluation) {
  std::string reason;
  const std::string folder = theory_test::Vsop2013DataFolder(NOCTURNIA_VSOP2013_CACHE, reason);
  if (folder.empty()) GTEST_SKIP() << reason;
  Vsop2013Folder = folder;
  static bool loaded = false;
  if (!loaded || !Vsop2013InMemory) Vsop2013LoadAll(nullptr);
  loaded = true;
  ASSERT_EQ(ErrorText, "");
  // The check dates of VSOP2013.ctl (every 1000 years from 4000 BC,
  // AD 1 January 1 noon), then 60 moments over 4000 BC .. AD 8000.
  std::vector<double> dates = Moments(260423.5, 3912423.5 - 2 * 365250.0, 9);
  for (double jd : Moments(260423.5, 4643423.5, 60)) dates.push_back(jd);
  for (int planet = 1; planet <= 9; ++planet) {
    for (double jd : dates) {
      double eq = 0;
      const TVector3 got = Vsop2013Compute(planet, jd, eq);
      Force(TSeriesKernelLevel::Plain);
      const TVector3 plain = Vsop2013Compute(planet, jd, eq);
      Force(GetParam());
      ExpectClose(got, plain, "VSOP2013 planet " + std::to_string(planet) + " JD " + std::to_string(jd));
    }
  }
  // The table stays for the next level; the last one leaves it too (the
  // program ends after the tests).
  Vsop2013Folder.clear();
}

INSTANTIATE_TEST_SUITE_P(Levels, SeriesKernelLevelTest,
                         ::testing::Values(TSeriesKernelLevel::Baseline, TSeriesKernelLevel::Avx2,
                                           TSeriesKernelLevel::Avx512),
                         [](const ::testing::TestParamInfo<TSeriesKernelLevel>& info) {
                           return std::string(SeriesKernelLevelName(info.param));
                         });

// The variable chooses the level; an unknown name or a level the processor
// lacks leaves the best one the processor has.
TEST(SeriesKernelChoice, TheEnvironmentVariableChoosesTheLevel) {
  const TSeriesKernelLevel best = (Unforce(), SeriesKernelLevel());
  EXPECT_TRUE(SeriesKernelSupported(best));
  EXPECT_NE(best, TSeriesKernelLevel::Plain);
  EXPECT_EQ(Force(TSeriesKernelLevel::Plain), TSeriesKernelLevel::Plain);
  EXPECT_EQ(Force(TSeriesKernelLevel::Baseline), TSeriesKernelLevel::Baseline);
  setenv("NOCTURNIA_SERIES_KERNEL", "sse9", 1);
  EXPECT_EQ(ChooseSeriesKernelLevel(), best);
  for (auto level : {TSeriesKernelLevel::Avx2, TSeriesKernelLevel::Avx512})
    EXPECT_EQ(Force(level), SeriesKernelSupported(level) ? level : best) << SeriesKernelLevelName(level);
  Unforce();
  EXPECT_EQ(SeriesKernelLevel(), best);
}

}  // namespace
