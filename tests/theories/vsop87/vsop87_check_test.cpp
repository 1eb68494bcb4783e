// The authors' check file vsop87.chk: ten dates for each of the 50 files, to
// the printed ten decimals, in the slow mode (file read at each evaluation)
// and in the fast mode (table in memory), which must agree to the last bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/vector_state.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop87/vsop87.h"

namespace {

using theory_test::DataDir;
using theory_test::TErrorTextGuard;

struct TCheckEntry {
  double jd = 0;
  double v[6] = {};  // as printed: two lines of three values
};

// File name of a check block title ("VSOP87A  EARTH-MOON" -> "VSOP87A.emb").
std::string FileOfTitle(const std::string& version, const std::string& body) {
  static const std::map<std::string, std::string> parts = {
      {"SUN", "sun"}, {"MERCURY", "mer"}, {"VENUS", "ven"}, {"EARTH", "ear"}, {"EARTH-MOON", "emb"},
      {"MARS", "mar"}, {"JUPITER", "jup"}, {"SATURN", "sat"}, {"URANUS", "ura"}, {"NEPTUNE", "nep"}};
  const char letter = version.size() > 6 ? version[6] : '.';
  return std::string("VSOP87") + (letter == '.' ? "" : std::string(1, letter)) + "." + parts.at(body);
}

std::map<std::string, std::vector<TCheckEntry>> ReadCheckFile() {
  std::map<std::string, std::vector<TCheckEntry>> result;
  std::ifstream in(DataDir("vsop87") + "/vsop87.chk");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream title(line);
    std::string version, body, jdText;
    if (!(title >> version >> body >> jdText) || version.rfind("VSOP87", 0) != 0) continue;
    TCheckEntry e;
    e.jd = std::stod(jdText.substr(2));
    for (int row = 0; row < 2; ++row) {
      std::getline(in, line);
      std::istringstream values(line);
      for (int k = 0; k < 3; ++k) {
        std::string name, unit;
        values >> name >> e.v[row * 3 + k] >> unit;
      }
    }
    result[FileOfTitle(version, body)].push_back(e);
  }
  return result;
}

const std::map<std::string, std::vector<TCheckEntry>>& CheckFile() {
  static const auto data = ReadCheckFile();
  return data;
}

// The six printed values from a result: elements a, k, q / lambda, h, p;
// rectangular x, y, z / x', y', z'; spherical l, b, r / l', b', r'.
void PrintedValues(const std::string& file, const TVector3& r, double out[6]) {
  const char letter = file[6];
  if (letter == '.') {
    const double v[6] = {r.x, r.z, r.vy, r.y, r.vx, r.vz};
    std::copy(v, v + 6, out);
  } else if (letter == 'B' || letter == 'D') {
    const double v[6] = {r.phi, r.theta, r.r, r.vx, r.vy, r.vz};
    std::copy(v, v + 6, out);
  } else {
    const double v[6] = {r.x, r.y, r.z, r.vx, r.vy, r.vz};
    std::copy(v, v + 6, out);
  }
}

// Body index of this theory's own order for a file, or -1 for the files the
// evaluation entry never reads (VSOP87A.emb, VSOP87E.sun).
int BodyIndex(const std::string& file) {
  static const std::map<std::string, int> index = {{"mer", 1}, {"ven", 2}, {"ear", 3}, {"emb", 3}, {"mar", 4},
                                                   {"jup", 5}, {"sat", 6}, {"ura", 7}, {"nep", 8}};
  const std::string part = file.substr(file.size() - 3);
  if (file[6] != '.' && part == "emb") return -1;
  const auto it = index.find(part);
  return it == index.end() ? -1 : it->second;
}

class Vsop87CheckTest : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    TErrorTextGuard guard;
    Vsop87Folder = DataDir("vsop87");
    Vsop87LoadAll(nullptr);
    ASSERT_EQ(ErrorText, "");
  }
  static void TearDownTestSuite() {
    Vsop87Clear();
    Vsop87Folder.clear();
  }
};

TEST_P(Vsop87CheckTest, MatchesTheAuthorsCheckValuesInBothModes) {
  TErrorTextGuard guard;
  const std::string& file = GetParam();
  const auto found = CheckFile().find(file);
  ASSERT_NE(found, CheckFile().end());
  ASSERT_EQ(found->second.size(), 10u);
  const std::string path = DataDir("vsop87") + "/" + file;
  const char letter = file[6];
  for (const TCheckEntry& e : found->second) {
    double equinox = 0;
    const TVector3 slow = Vsop87EvaluateFile(path, e.jd, equinox);
    ASSERT_EQ(ErrorText, "");
    EXPECT_EQ(equinox, (letter == 'C' || letter == 'D') ? e.jd : 2451545.0);
    double got[6];
    PrintedValues(file, slow, got);
    for (int k = 0; k < 6; ++k) {
      // Half a unit of the last printed decimal; the longitudes (several
      // thousand radians of motion summed before the reduction) carry the
      // round-off of the authors' own double arithmetic as well, up to about
      // two units at the dates farthest from J2000.
      const bool longitude = (letter == '.' && k == 3) || ((letter == 'B' || letter == 'D') && k == 0);
      EXPECT_NEAR(got[k], e.v[k], longitude ? 1.5e-10 : 0.51e-10) << file << " JD " << e.jd << " value " << k;
    }
    const int body = BodyIndex(file);
    if (body < 0) continue;
    double fastEquinox = 0;
    const TVector3 fast = Vsop87Compute(letter == '.' ? ' ' : letter, body, e.jd, fastEquinox);
    EXPECT_EQ(fastEquinox, equinox);
    const double slowAll[9] = {slow.x, slow.y, slow.z, slow.vx, slow.vy, slow.vz, slow.phi, slow.theta, slow.r};
    const double fastAll[9] = {fast.x, fast.y, fast.z, fast.vx, fast.vy, fast.vz, fast.phi, fast.theta, fast.r};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(fastAll[k], slowAll[k]) << file << " JD " << e.jd << " word " << k;
  }
}

// The files the evaluation entry reads (VSOP87A's barycentre and VSOP87E's
// Sun are only checked through the series above).
class Vsop87EntryTest : public Vsop87CheckTest {};

// The evaluation gives the same bits whether it is entered with the upper
// halves of the vector registers clean, left dirty by foreign AVX code, or
// cleared again by our guard.
TEST_P(Vsop87EntryTest, SameBitsWhateverTheVectorState) {
  TErrorTextGuard guard;
  const std::string& file = GetParam();
  const int body = BodyIndex(file);
  ASSERT_GE(body, 0);
  const char version = file[6] == '.' ? ' ' : file[6];
  const auto words = [&](double jd) {
    double equinox = 0;
    const TVector3 r = Vsop87Compute(version, body, jd, equinox);
    return std::vector<std::uint64_t>{std::bit_cast<std::uint64_t>(r.x),     std::bit_cast<std::uint64_t>(r.y),
                                      std::bit_cast<std::uint64_t>(r.z),     std::bit_cast<std::uint64_t>(r.vx),
                                      std::bit_cast<std::uint64_t>(r.vy),    std::bit_cast<std::uint64_t>(r.vz),
                                      std::bit_cast<std::uint64_t>(r.phi),   std::bit_cast<std::uint64_t>(r.theta),
                                      std::bit_cast<std::uint64_t>(r.r),     std::bit_cast<std::uint64_t>(equinox)};
  };
  for (const TCheckEntry& e : CheckFile().at(file)) {
    ClearUpperVectorState();
    const auto clean = words(e.jd);
    DirtyUpperVectorState();
    const auto dirty = words(e.jd);
    DirtyUpperVectorState();
    ClearUpperVectorState();
    const auto cleared = words(e.jd);
    EXPECT_EQ(dirty, clean) << file << " JD " << e.jd;
    EXPECT_EQ(cleared, clean) << file << " JD " << e.jd;
  }
}

std::vector<std::string> AllFiles() {
  std::vector<std::string> files;
  for (const auto& [name, entries] : CheckFile()) files.push_back(name);
  return files;
}

std::vector<std::string> EntryFiles() {
  std::vector<std::string> files;
  for (const std::string& name : AllFiles())
    if (BodyIndex(name) >= 0) files.push_back(name);
  return files;
}

std::string FileCaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& ch : name)
    if (ch == '.') ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllFiles, Vsop87CheckTest, ::testing::ValuesIn(AllFiles()), FileCaseName);
INSTANTIATE_TEST_SUITE_P(EntryFiles, Vsop87EntryTest, ::testing::ValuesIn(EntryFiles()), FileCaseName);

TEST(Vsop87Check, CheckFileHoldsFiftyFiles) { EXPECT_EQ(CheckFile().size(), 50u); }

TEST(Vsop87Load, LoadsAllFiftyFilesWithProgress) {
  TErrorTextGuard guard;
  static std::vector<double> seen;
  seen.clear();
  Vsop87Folder = DataDir("vsop87");
  Vsop87LoadAll([](double f) { seen.push_back(f); });
  EXPECT_EQ(ErrorText, "");
  EXPECT_TRUE(Vsop87InMemory);
  ASSERT_EQ(seen.size(), 50u);
  EXPECT_DOUBLE_EQ(seen[0], 1.0 / 50);
  EXPECT_DOUBLE_EQ(seen[47], 48.0 / 50);
  EXPECT_DOUBLE_EQ(seen[48], 0.98);
  EXPECT_DOUBLE_EQ(seen[49], 1.0);
  EXPECT_GT(Vsop87TermCount(), 250000u);
  const std::size_t loaded = Vsop87TermCount();
  Vsop87LoadAll(nullptr);  // loading again starts from an empty table
  EXPECT_EQ(Vsop87TermCount(), loaded);
  Vsop87Clear();
  EXPECT_FALSE(Vsop87InMemory);
  EXPECT_EQ(Vsop87TermCount(), 0u);
  Vsop87Folder.clear();
}

}  // namespace
