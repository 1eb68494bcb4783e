// VSOP2013 publishes the Earth–Moon barycentre; wherever the program means
// the Earth it must take the Earth out of it.  Checked against the Earth of
// VSOP87A ("VSOP87A.ear", the published file summed term by term here) and
// against the perihelion of 2025 that tests/data/reference/make_extremes.py
// found in VSOP87D.  Needs the nine VSOP2013 files (NOCTURNIA_VSOP2013_DATA);
// skipped without them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/frames.h"
#include "core/vector3.h"
#include "theories/elp82b/elp82b.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "theories/service/body_geocentric.h"
#include "theories/vsop2013/vsop2013.h"

namespace {

using theory_test::DataDir;

// A number of the reference files, whatever the C library's locale.
double Number(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '+')) ++i;
  double v = 0;
  std::from_chars(text.data() + i, text.data() + text.size(), v);
  return v;
}

// The published VSOP87A file of the Earth: X, Y, Z (au, ecliptic and equinox
// J2000.0) summed over every term, T in thousands of Julian years.
class TVsop87AEarth {
 public:
  TVsop87AEarth() {
    std::ifstream in(DataDir("vsop87") + "/VSOP87A.ear");
    std::string line;
    int variable = 0, power = 0;
    while (std::getline(in, line)) {
      if (line.rfind(" VSOP87", 0) == 0) {
        variable = static_cast<int>(Number(line.substr(line.find("VARIABLE") + 8)));
        power = static_cast<int>(Number(line.substr(line.find("*T**") + 4)));
        continue;
      }
      std::istringstream s(line);
      std::vector<std::string> words;
      for (std::string w; s >> w;) words.push_back(w);
      if (words.size() < 3 || variable < 1 || variable > 3) continue;
      const std::size_t n = words.size();
      terms_.push_back({variable - 1, power, Number(words[n - 3]), Number(words[n - 2]), Number(words[n - 1])});
    }
  }
  bool Empty() const { return terms_.empty(); }
  void At(double jd, double xyz[3]) const {
    const double t = (jd - 2451545.0) / 365250.0;
    xyz[0] = xyz[1] = xyz[2] = 0;
    for (const TTerm& term : terms_) xyz[term.Coordinate] += std::pow(t, term.Power) * term.A * std::cos(term.B + term.C * t);
  }

 private:
  struct TTerm {
    int Coordinate, Power;
    double A, B, C;
  };
  std::vector<TTerm> terms_;
};

class EarthFromBarycentre : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = theory_test::Vsop2013DataFolder(NOCTURNIA_VSOP2013_CACHE, reason_);
    if (folder_.empty()) return;
    Vsop2013Folder = folder_;
    Vsop2013LoadAll(nullptr);
    Elp82bFolder = DataDir("elp82b");
    Elp82bLoadAll(nullptr);
  }
  static void TearDownTestSuite() {
    Vsop2013Clear();
    Vsop2013Folder.clear();
    Elp82bClear();
    Elp82bFolder.clear();
  }
  void SetUp() override {
    if (folder_.empty()) GTEST_SKIP() << reason_;
  }
  theory_test::TErrorTextGuard guard_;
  static std::string folder_, reason_;
};
std::string EarthFromBarycentre::folder_;
std::string EarthFromBarycentre::reason_;

// The program's heliocentric Earth under VSOP2013 (ecliptic J2000.0, au).
TVector3 ProgramEarth(double jd, TTheoryMoon moon) {
  TVector3 geo, helio;
  double frame = 0;
  BodyGeocentric(tpVSOP2013, 'A', false, false, jd, 3, 3, geo, helio, frame, moon);
  return helio;
}

struct TEarthCase {
  const char* Name;
  double Jd;  // TT
  TTheoryMoon Moon;
};
void PrintTo(const TEarthCase& c, std::ostream* os) { *os << c.Name; }

class EarthAgainstVsop87 : public EarthFromBarycentre, public ::testing::WithParamInterface<TEarthCase> {};

TEST_P(EarthAgainstVsop87, WithinTheFramesDifference) {
  static const TVsop87AEarth vsop87;
  ASSERT_FALSE(vsop87.Empty());
  const TEarthCase& c = GetParam();
  double ref[3];
  vsop87.At(c.Jd, ref);
  const TVector3 e = ProgramEarth(c.Jd, c.Moon);
  ASSERT_EQ(ErrorText, "");
  // The two theories' frames differ: VSOP87's dynamical equinox J2000 is
  // that of DE200, VSOP2013's that of INPOP10a (ICRF), and their longitudes
  // run apart by 0.015-0.065" over 1900-2100 (0.03" = 1.4e-7 au at 1 au).
  // The distance and the latitude agree to 1e-8 au and 0.003"; the
  // barycentre stands 3.1e-5 au (6.4") off the Earth.
  const double rr = std::hypot(ref[0], ref[1], ref[2]);
  constexpr double kArcsec = 3.14159265358979323846 / 648000.0;
  const double dLon = std::remainder(e.phi - std::atan2(ref[1], ref[0]), 2 * 3.14159265358979323846) / kArcsec;
  const double dLat = (e.theta - std::asin(ref[2] / rr)) / kArcsec;
  EXPECT_NEAR(e.r, rr, 2e-8);
  EXPECT_NEAR(dLat, 0.0, 0.005);
  EXPECT_NEAR(dLon, 0.0, 0.1);
  EXPECT_LT(std::hypot(e.x - ref[0], e.y - ref[1], e.z - ref[2]), 5e-7);
  // The Sun the reports see is the same Earth turned round.
  TVector3 geo, helio;
  double frame = 0;
  BodyGeocentric(tpVSOP2013, 'A', false, false, c.Jd, 0, 3, geo, helio, frame, c.Moon);
  const TVector3 sun = MatVec(EclToEquMatrix(0.0), VecNeg(e));
  EXPECT_LT(std::hypot(geo.x - sun.x, geo.y - sun.y, geo.z - sun.z), 1e-12);
}

// Every twenty years of 1900-2100, at both lunar theories; the Moon's place
// within the month spread over the dates.
INSTANTIATE_TEST_SUITE_P(
    Dates, EarthAgainstVsop87,
    ::testing::Values(TEarthCase{"Y1900SeriesMoon", 2415020.5, tmMP}, TEarthCase{"Y1920Elp", 2422330.2, tmELP82B},
                      TEarthCase{"Y1940SeriesMoon", 2429640.9, tmMP}, TEarthCase{"Y1960Elp", 2436935.4, tmELP82B},
                      TEarthCase{"Y1980SeriesMoon", 2444244.7, tmMP}, TEarthCase{"Y2000Elp", 2451545.0, tmELP82B},
                      TEarthCase{"Y2000SeriesMoon", 2451552.3, tmMP}, TEarthCase{"Y2020Elp", 2458849.8, tmELP82B},
                      TEarthCase{"Y2025FullMoonElp", 2460690.0, tmELP82B},
                      TEarthCase{"Y2040SeriesMoon", 2466154.6, tmMP}, TEarthCase{"Y2060Elp", 2473459.1, tmELP82B},
                      TEarthCase{"Y2080SeriesMoon", 2480764.5, tmMP}, TEarthCase{"Y2100Elp", 2488069.5, tmELP82B}),
    [](const ::testing::TestParamInfo<TEarthCase>& info) { return std::string(info.param.Name); });

// The perihelion of 2025: the least |Earth| found by golden section, against
// the moment make_extremes.py found from VSOP87D's radius (TT).
TEST_F(EarthFromBarycentre, PerihelionOf2025WithinAMinuteOfVsop87) {
  double refTt = 0;
  std::ifstream in(std::string(NOCTURNIA_SOURCE_DIR) + "/tests/data/reference/extremes.txt");
  for (std::string line; std::getline(in, line);) {
    std::istringstream s(line);
    std::string kind, body, extreme;
    double tt = 0;
    if (s >> kind >> body >> extreme >> tt && kind == "APSIS" && body == "earth" && extreme == "min") refTt = tt;
  }
  ASSERT_GT(refTt, 2460600.0);
  for (TTheoryMoon moon : {tmMP, tmELP82B}) {
    const auto r = [moon](double jd) { return ProgramEarth(jd, moon).r; };
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = refTt - 3, b = refTt + 3;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = r(c), fd = r(d);
    while (b - a > 1e-6) {
      if (fc < fd) {
        b = d, d = c, fd = fc, c = b - g * (b - a), fc = r(c);
      } else {
        a = c, c = d, fc = fd, d = a + g * (b - a), fd = r(d);
      }
    }
    EXPECT_NEAR((0.5 * (a + b) - refTt) * 86400.0, 0.0, 60.0) << (moon == tmMP ? "series Moon" : "ELP82B");
  }
  EXPECT_EQ(ErrorText, "");
}

}  // namespace
