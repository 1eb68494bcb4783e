// Edge cases and damaged files, on small files written in the published
// layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop87/vsop87.h"

namespace {

using theory_test::DataDir;
using theory_test::kQuitQuestion;
using theory_test::PutField;
using theory_test::TErrorTextGuard;
using theory_test::TScratchDir;

std::string Header(int coordinate, int power, int count) {
  std::string line = " VSOP87 VERSION A1    EARTH     VARIABLE 1 (XYZ)       *T**0    843 TERMS";
  PutField(line, 42, 1, std::to_string(coordinate));
  PutField(line, 60, 1, std::to_string(power));
  PutField(line, 61, 7, std::to_string(count));
  return line + "\n";
}

std::string Term(int version, int body, int coordinate, int power, double a, double b, double c) {
  std::string line(131, ' ');
  PutField(line, 2, 1, std::to_string(version));
  PutField(line, 3, 1, std::to_string(body));
  PutField(line, 4, 1, std::to_string(coordinate));
  PutField(line, 5, 1, std::to_string(power));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.11f", a);
  PutField(line, 80, 18, buf);
  std::snprintf(buf, sizeof buf, "%.11f", b);
  PutField(line, 98, 14, buf);
  std::snprintf(buf, sizeof buf, "%.11f", c);
  PutField(line, 112, 20, buf);
  return line + "\n";
}

class Vsop87EdgeTest : public ::testing::Test {
 protected:
  void SetUp() override { Vsop87Folder = dir.Path(); }
  void TearDown() override {
    Vsop87Clear();
    Vsop87Folder.clear();
  }
  TErrorTextGuard guard;
  TScratchDir dir;
};

TEST_F(Vsop87EdgeTest, FileNamesFollowLetterAndBody) {
  Vsop87Folder = "/data/v87";
  EXPECT_EQ(Vsop87FileName('A', 3), "/data/v87/VSOP87A.ear");
  EXPECT_EQ(Vsop87Folder, "/data/v87/");
  EXPECT_EQ(Vsop87FileName('c', 5), "/data/v87/VSOP87C.jup");
  EXPECT_EQ(Vsop87FileName('E', 0), "/data/v87/VSOP87E.sun");
  EXPECT_EQ(Vsop87FileName(' ', 3), "/data/v87/VSOP87.emb");
  EXPECT_EQ(Vsop87FileName('0', 1), "/data/v87/VSOP87.mer");
  EXPECT_EQ(Vsop87FileName('F', 8), "/data/v87/VSOP87.nep");
  EXPECT_EQ(Vsop87FileName('A', 9), "");
}

TEST_F(Vsop87EdgeTest, BodyZeroIsTheZeroVectorInBothModes) {
  Vsop87Folder = DataDir("vsop87");
  for (int fast = 0; fast < 2; ++fast) {
    if (fast) Vsop87LoadAll(nullptr);
    for (char letter : {' ', 'A', 'B', 'C', 'D', 'E'}) {
      double eq = 0;
      const TVector3 r = Vsop87Compute(letter, 0, 2451545.0, eq);
      EXPECT_EQ(r.x, 0.0);
      EXPECT_EQ(r.y, 0.0);
      EXPECT_EQ(r.z, 0.0);
      EXPECT_EQ(r.r, 0.0);
    }
  }
  EXPECT_EQ(ErrorText, "");
}

// Without a folder there is no theory: the body's file is reported missing
// (as by VSOP2013 and ELP82B) instead of a zero vector passing for a place.
TEST_F(Vsop87EdgeTest, EmptyFolderReportsTheMissingFile) {
  Vsop87Folder.clear();
  for (int fast = 0; fast < 2; ++fast) {
    Vsop87InMemory = fast != 0;
    ErrorText.clear();
    double eq = 0;
    const TVector3 r = Vsop87Compute('A', 4, 2451545.0, eq);
    EXPECT_EQ(r.r, 0.0);
    EXPECT_EQ(ErrorText, "Отсутствует файл:\r\nVSOP87A.mar\r\n\r\nВы хотите выйти из программы?");
  }
  Vsop87InMemory = false;
  ErrorText.clear();
}

TEST_F(Vsop87EdgeTest, EquinoxIsTheDateForCAndDOnly) {
  Vsop87Folder = DataDir("vsop87");
  const double jd = 2460000.5;
  const struct {
    char letter;
    double equinox;
  } cases[] = {{'A', 2451545.0}, {'B', 2451545.0}, {'C', jd}, {'D', jd}, {'E', 2451545.0}, {' ', 2451545.0}};
  for (const auto& c : cases) {
    double eq = 0;
    Vsop87Compute(c.letter, 4, jd, eq);
    EXPECT_EQ(eq, c.equinox) << c.letter;
  }
  EXPECT_EQ(ErrorText, "");
}

TEST_F(Vsop87EdgeTest, LowerCaseFileNameIsReadAsItsVersion) {
  std::string text;
  {
    std::FILE* f = std::fopen((DataDir("vsop87") + "/VSOP87C.mar").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  const std::string lower = dir.Write("vsop87c.mar", text);
  const double jd = 2415020.0;
  double eqLower = 0, eqUpper = 0;
  const TVector3 a = Vsop87EvaluateFile(lower, jd, eqLower);
  const TVector3 b = Vsop87EvaluateFile(DataDir("vsop87") + "/VSOP87C.mar", jd, eqUpper);
  EXPECT_EQ(eqLower, jd);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.vz, b.vz);
  EXPECT_NE(a.vx, 0.0);  // velocities formed: a version letter, not the elements
  EXPECT_EQ(ErrorText, "");
}

TEST_F(Vsop87EdgeTest, HeaderWithZeroCountIsIgnored) {
  const std::string text = Header(1, 0, 1) + Term(1, 3, 1, 0, 0.5, 0.0, 0.0) + Header(2, 0, 0) +
                           Header(2, 0, 1) + Term(1, 3, 2, 0, 0.25, 0.0, 0.0) + Header(3, 0, -2) +
                           Term(1, 3, 3, 0, 7.0, 0.0, 0.0);
  const std::string path = dir.Write("VSOP87A.ear", text);
  double eq = 0;
  const TVector3 slow = Vsop87EvaluateFile(path, 2451545.0, eq);
  EXPECT_EQ(slow.x, 0.5);
  EXPECT_EQ(slow.y, 0.25);
  EXPECT_EQ(slow.z, 0.0);  // the term after a negative count is not a term
  Vsop87InMemory = true;
  Vsop87LoadFile(path);
  const TVector3 fast = Vsop87Compute('A', 3, 2451545.0, eq);
  EXPECT_EQ(fast.x, 0.5);
  EXPECT_EQ(fast.y, 0.25);
  EXPECT_EQ(fast.z, 0.0);
  EXPECT_EQ(ErrorText, "");
}

TEST_F(Vsop87EdgeTest, ElementLambdaIsReducedIntoOneTurn) {
  const std::string text = Header(1, 0, 1) + Term(0, 3, 1, 0, 1.0, 0.0, 0.0) + Header(2, 0, 2) +
                           Term(0, 3, 2, 0, -1.0, 0.0, 0.0) + Term(0, 3, 2, 0, -7.0, 0.0, 0.0);
  const std::string path = dir.Write("VSOP87.emb", text);
  const double expected = std::fmod(-8.0, 2 * std::numbers::pi) + 2 * std::numbers::pi;
  double eq = 0;
  const TVector3 slow = Vsop87EvaluateFile(path, 2451545.0, eq);
  EXPECT_NEAR(slow.y, expected, 1e-15);
  EXPECT_GE(slow.y, 0.0);
  EXPECT_EQ(slow.vx, 0.0);  // no rates for the elements
  Vsop87InMemory = true;
  Vsop87LoadFile(path);
  const TVector3 fast = Vsop87Compute('x', 3, 2451545.0, eq);
  EXPECT_EQ(fast.y, slow.y);
  EXPECT_EQ(ErrorText, "");
}

TEST_F(Vsop87EdgeTest, RatesAtJ2000ArePerDay) {
  // alpha = 0 adds -A C sin B, alpha = 1 adds A cos B, alpha = 2 adds nothing.
  const std::string text = Header(1, 0, 1) + Term(1, 3, 1, 0, 2.0, 0.5, 3.0) + Header(1, 1, 1) +
                           Term(1, 3, 1, 1, 5.0, 0.25, 11.0) + Header(1, 2, 1) + Term(1, 3, 1, 2, 9.0, 0.75, 13.0);
  const std::string path = dir.Write("VSOP87A.ear", text);
  double eq = 0;
  const TVector3 r = Vsop87EvaluateFile(path, 2451545.0, eq);
  EXPECT_NEAR(r.x, 2.0 * std::cos(0.5), 1e-15);
  EXPECT_NEAR(r.vx, (-2.0 * 3.0 * std::sin(0.5) + 5.0 * std::cos(0.25)) / 365250.0, 1e-20);
  EXPECT_EQ(ErrorText, "");
}

TEST_F(Vsop87EdgeTest, SphericalVersionsKeepThePolarFormExactly) {
  const std::string text = Header(1, 0, 1) + Term(4, 3, 1, 0, -1.0, 0.0, 0.0) + Header(2, 0, 1) +
                           Term(4, 3, 2, 0, 0.125, 0.0, 0.0) + Header(3, 0, 1) + Term(4, 3, 3, 0, 2.0, 0.0, 0.0);
  const std::string path = dir.Write("VSOP87D.ear", text);
  double eq = 0;
  const TVector3 r = Vsop87EvaluateFile(path, 2451545.0, eq);
  EXPECT_EQ(r.phi, 2 * std::numbers::pi - 1.0);
  EXPECT_EQ(r.theta, 0.125);
  EXPECT_EQ(r.r, 2.0);
  EXPECT_NEAR(r.x, 2.0 * std::cos(0.125) * std::cos(-1.0), 1e-15);
  EXPECT_EQ(ErrorText, "");
}

// Damaged files: each gives its message, the quit question, and no crash.
struct TDamageCase {
  const char* name;
  std::string text;   // file content ("<missing>" for no file)
  std::string error;  // expected ErrorText before the question; "{path}" is replaced
};

class Vsop87DamageTest : public Vsop87EdgeTest, public ::testing::WithParamInterface<TDamageCase> {};

TEST_P(Vsop87DamageTest, ReportsAndNeverReadsOutOfBounds) {
  const TDamageCase& c = GetParam();
  std::string path = dir.File("VSOP87A.ear");
  if (c.text != "<missing>") dir.Write("VSOP87A.ear", c.text);
  std::string expected = c.error;
  const auto at = expected.find("{path}");
  if (at != std::string::npos) expected.replace(at, 6, path);
  double eq = 0;
  Vsop87EvaluateFile(path, 2451545.0, eq);
  EXPECT_EQ(ErrorText, expected + kQuitQuestion) << "slow mode";
  ErrorText.clear();
  Vsop87InMemory = true;
  Vsop87LoadFile(path);
  EXPECT_EQ(ErrorText, expected + kQuitQuestion) << "loader";
  ErrorText.clear();
  Vsop87Compute('A', 3, 2451545.0, eq);  // whatever was loaded evaluates quietly
  EXPECT_EQ(ErrorText, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, Vsop87DamageTest,
    ::testing::Values(
        TDamageCase{"Missing", "<missing>", "Отсутствует файл:\r\n{path}"},
        TDamageCase{"Empty", "", "В файле нет рядов теории:\r\n{path}"},
        TDamageCase{"NoHeader", "just some text\nand more\n", "В файле нет рядов теории:\r\n{path}"},
        TDamageCase{"CountPastTheEnd", Header(1, 0, 5) + Term(1, 3, 1, 0, 1.0, 0.0, 0.0),
                    "Неожиданный конец файла:\r\n{path}"},
        TDamageCase{"TruncatedLine",
                    Header(1, 0, 2) + Term(1, 3, 1, 0, 1.0, 0.0, 0.0) + Term(1, 3, 1, 0, 1.0, 0.5, 0.0).substr(0, 90),
                    "Неполная строка в файле:\r\n{path}"},
        TDamageCase{"GarbageLine", Header(1, 0, 2) + Term(1, 3, 1, 0, 1.0, 0.0, 0.0) + "#garbage line\n",
                    "g - не целое число."},
        TDamageCase{"NonNumericAmplitude",
                    Header(1, 0, 1) + [] {
                      std::string t = Term(1, 3, 1, 0, 1.0, 0.0, 0.0);
                      t.replace(85, 3, "x?z");
                      return t;
                    }(),
                    "1x?z000000000 - не вещественное число."},
        TDamageCase{"CoordinateOutOfRange", Header(7, 0, 1) + Term(1, 3, 7, 0, 1.0, 0.0, 0.0),
                    "procedure Abc:\r\nic = 7\r\nit = 0"},
        TDamageCase{"Overflow", Header(1, 0, 1) + Term(1, 3, 1, 0, 1.0, 0.0, 0.0).replace(80, 17, "       1.0E999999"),
                    "1.0E999999 - не вещественное число."}),
    [](const ::testing::TestParamInfo<TDamageCase>& info) { return info.param.name; });

}  // namespace
