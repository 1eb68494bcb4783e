// VSOP2010 (no public coefficient files) and the VSOP2013 reader on small
// files written in the published record format, whose sums are stated by
// hand; edge cases and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop2013/vsop2013.h"

namespace {

using theory_test::kQuitQuestion;
using theory_test::TErrorTextGuard;
using theory_test::TScratchDir;

// Header: 1x,'VSOPyyyy',3i3,i7,4x,a10,1x,'VARIABLE',1x,a1,3x,'*T*',i2.2
std::string Header(const std::string& theory, int ip, int iv, int it, int nt) {
  char buf[128];
  std::snprintf(buf, sizeof buf, " %s%3d%3d%3d%7d    %-10s VARIABLE %c   *T*%02d\n", theory.c_str(), ip, iv, it, nt,
                "EARTH-MOON", "ALKHQP"[iv - 1], it);
  return buf;
}

// Term: (i5,1x,4i3,1x,5i3,1x,4i4,1x,i6,1x,3i3,2(f20.16,1x,i3)); s and c as
// mantissa and exponent.
std::string Term(int rank, const int m[17], double sMant, int sExp, double cMant, int cExp) {
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "%5d %3d%3d%3d%3d %3d%3d%3d%3d%3d %4d%4d%4d%4d %6d %3d%3d%3d%20.16f %+03d%20.16f %+03d\n", rank, m[0],
                m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14], m[15], m[16],
                sMant, sExp, cMant, cExp);
  return buf;
}

const int kZero[17] = {};
const int kAll[17] = {1, -2, 3, -4, 5, -6, 7, -8, 9, -10, 11, -12, 13, -140, 2, -3, 4};
int Only(int index, int value, int m[17]) {
  for (int i = 0; i < 17; ++i) m[i] = 0;
  m[index - 1] = value;
  return 0;
}

struct TTheoryCase {
  const char* name;
  std::string* folder;
  bool (*elements)(int, double, double[6]);
  void (*load)(TProgressCallback);
  void (*clear)();
  TVector3 (*compute)(int, double, double&);
  // lambda0, n of arguments 3 (EMB), 15 (Moon D) and all 17; nu of the EMB.
  double lambda0[17], rate[17], nu3;
};

const TTheoryCase kVsop2010{
    "VSOP2010", &Vsop2010Folder, Vsop2010Elements, Vsop2010LoadAll, Vsop2010Clear, Vsop2010Compute,
    {4.402608634958, 3.176134454599, 1.753470407365, 6.203499866531, 4.09136221069, 1.713743790353, 5.598651923117,
     2.805135511956, 2.326992146758, 0.59954609792, 0.87401834497, 5.481224786038, 5.311894573453, 0, 5.19846640063,
     1.62790513602, 2.35555563875},
    {26087.90314074786, 10213.2855472784, 6283.075850238015, 3340.612433480507, 1731.170540074402, 1704.450784022772,
     1428.949097282629, 1364.756486739947, 1361.923496417814, 529.690968176081, 213.299086091733, 74.781653800278,
     38.132927373227, 0.359536236685908, 77713.7714481804, 84334.6615717837, 83286.9142477147},
    6283.075850238015};
const TTheoryCase kVsop2013{
    "VSOP2013", &Vsop2013Folder, Vsop2013Elements, Vsop2013LoadAll, Vsop2013Clear, Vsop2013Compute,
    {4.402608631669, 3.176134461576, 1.753470369433, 6.203500014141, 4.09136000305, 1.713740719173, 5.598641292287,
     2.805136360408, 2.32698973462, 0.599546107035, 0.874018510107, 5.481225395663, 5.311897933164, 0, 5.19846640063,
     1.62790513602, 2.35555563875},
    {26087.90314068555, 10213.28554743445, 6283.075850353215, 3340.612434145457, 1731.170452721855, 1704.450855027201,
     1428.948917844273, 1364.75651362999, 1361.923207632842, 529.690961562325, 213.299086108488, 74.781659030778,
     38.132972226125, 0.3595362285049309, 77713.7714481804, 84334.6615717837, 83286.9142477147},
    6283.075850353215};

// A small Earth-Moon barycentre file:
//   a = 1.000001017641 + 0.5e-3 sin(lambda_3)
//   lambda = 0.25 + T (1e-3 cos(2 lambda_15)) + nu_3 T   (the first T^1 term is the mean motion, not summed)
//   k = 0.01, h = 0.02 - 2e-4 T^2, q = 0.003 + 1e-6 sin(sum of all 17 arguments with kAll), p = 0.004
std::string SmallFile(const std::string& theory) {
  int m[17];
  std::string f;
  f += Header(theory, 3, 1, 0, 2);
  f += Term(1, kZero, 0.0, 0, 0.1000001017641000, 1);
  Only(3, 1, m);
  f += Term(2, m, 0.5, -3, 0.0, 0);
  f += Header(theory, 3, 2, 0, 1);
  f += Term(1, kZero, 0.0, 0, 0.25, 0);
  f += Header(theory, 3, 2, 1, 2);
  f += Term(1, kZero, 0.0, 0, 0.6283075850238015, 4);
  Only(15, 2, m);
  f += Term(2, m, 0.0, 0, 0.1, -2);
  f += Header(theory, 3, 3, 0, 1);
  f += Term(1, kZero, 0.0, 0, 0.1, -1);
  f += Header(theory, 3, 4, 0, 1);
  f += Term(1, kZero, 0.0, 0, 0.2, -1);
  f += Header(theory, 3, 4, 2, 1);
  f += Term(1, kZero, 0.0, 0, -0.2, -3);
  f += Header(theory, 3, 5, 0, 2);
  f += Term(1, kZero, 0.0, 0, 0.3, -2);
  f += Term(2, kAll, 0.1, -5, 0.0, 0);
  f += Header(theory, 3, 6, 0, 1);
  f += Term(1, kZero, 0.0, 0, 0.4, -2);
  return f;
}

class VsopFormatTest : public ::testing::TestWithParam<const TTheoryCase*> {
 protected:
  void SetUp() override { *GetParam()->folder = dir.Path(); }
  void TearDown() override {
    GetParam()->clear();
    GetParam()->folder->clear();
  }
  TErrorTextGuard guard;
  TScratchDir dir;
};

// lambda + nu T reduced by the double nearest 2 pi (as the evaluation
// reduces), in long double: the evaluation keeps nu T (hundreds of radians)
// exactly through the reduction.
double Lambda(double lambda, double nu, double T) {
  const long double twoPi = 2 * std::numbers::pi;
  return static_cast<double>(std::fmod(static_cast<long double>(lambda) + static_cast<long double>(nu) * T, twoPi));
}

TEST_P(VsopFormatTest, SumsOfHandWrittenSeriesInBothModes) {
  const TTheoryCase& th = *GetParam();
  dir.Write(std::string(th.name) + "p3.dat", SmallFile(th.name));
  const double T = 0.1;
  const double jd = 2451545.0 + T * 365250.0;
  const auto arg = [&](int i) { return th.lambda0[i - 1] + th.rate[i - 1] * T; };
  double all0 = 0, allRate = 0;
  for (int i = 0; i < 17; ++i) {
    all0 += kAll[i] * th.lambda0[i];
    allRate += kAll[i] * th.rate[i];
  }
  const double expected[6] = {1.000001017641 + 0.5e-3 * std::sin(arg(3)),
                              Lambda(0.25 + T * 1e-3 * std::cos(2 * arg(15)), th.nu3, T),
                              0.01,
                              0.02 - 2e-4 * T * T,
                              0.003 + 1e-6 * std::sin(all0 + allRate * T),
                              0.004};
  double slow[6];
  ASSERT_TRUE(th.elements(3, jd, slow));
  EXPECT_EQ(ErrorText, "");
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(slow[k], expected[k], 2e-15) << th.name << " element " << k;
  // Only p3 exists: answer "go on" to each missing file.
  static int missing;
  missing = 0;
  SetAskQuitOnErrorHandler([](const std::string& text) {
    if (text.rfind("Отсутствует файл:", 0) == 0) ++missing;
    return false;
  });
  th.load(nullptr);
  SetAskQuitOnErrorHandler(nullptr);
  EXPECT_EQ(missing, 8);
  EXPECT_EQ(ErrorText, "");
  double fast[6];
  ASSERT_TRUE(th.elements(3, jd, fast));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(fast[k], slow[k]) << th.name << " element " << k;
}

TEST_P(VsopFormatTest, PlanetZeroIsTheZeroVectorWithoutFiles) {
  const TTheoryCase& th = *GetParam();
  double eq = 0;
  const TVector3 r = th.compute(0, 2451545.0, eq);
  EXPECT_EQ(eq, 2451545.0);
  EXPECT_EQ(r.x, 0.0);
  EXPECT_EQ(r.r, 0.0);
  EXPECT_EQ(ErrorText, "");
}

TEST_P(VsopFormatTest, LambdaStaysInOneTurn) {
  const TTheoryCase& th = *GetParam();
  dir.Write(std::string(th.name) + "p3.dat", SmallFile(th.name));
  for (double T : {-2.0, -0.37, 0.0, 0.5, 3.0}) {
    double el[6];
    ASSERT_TRUE(th.elements(3, 2451545.0 + T * 365250.0, el));
    EXPECT_GE(el[1], 0.0);
    EXPECT_LT(el[1], 2 * std::numbers::pi);
  }
}

TEST_P(VsopFormatTest, FileNames) {
  std::string folder = "/data/v";
  EXPECT_EQ(VsopFileName(folder, GetParam()->name, 9), std::string("/data/v/") + GetParam()->name + "p9.dat");
}

INSTANTIATE_TEST_SUITE_P(Theories, VsopFormatTest, ::testing::Values(&kVsop2010, &kVsop2013),
                         [](const ::testing::TestParamInfo<const TTheoryCase*>& info) { return info.param->name; });

struct TDamage {
  const char* name;
  std::string text;  // "<missing>" for no file
  std::string error;
};

class VsopDamageTest : public ::testing::TestWithParam<TDamage> {
 protected:
  void SetUp() override { Vsop2010Folder = dir.Path(); }
  void TearDown() override {
    Vsop2010Clear();
    Vsop2010Folder.clear();
  }
  TErrorTextGuard guard;
  TScratchDir dir;
};

TEST_P(VsopDamageTest, ReportsAndNeverCrashes) {
  const TDamage& c = GetParam();
  const std::string path = dir.File("VSOP2010p3.dat");
  if (c.text != "<missing>") dir.Write("VSOP2010p3.dat", c.text);
  std::string expected = c.error;
  const auto at = expected.find("{path}");
  if (at != std::string::npos) expected.replace(at, 6, path);
  double eq = 0;
  Vsop2010Compute(3, 2451545.0, eq);
  EXPECT_EQ(ErrorText, expected + kQuitQuestion);
}

const std::string kGoodTerm = Term(1, kZero, 0.0, 0, 0.1, 1);

INSTANTIATE_TEST_SUITE_P(
    Files, VsopDamageTest,
    ::testing::Values(
        TDamage{"Missing", "<missing>", "Отсутствует файл:\r\n{path}"},
        TDamage{"Empty", "", "В файле нет рядов теории:\r\n{path}"},
        TDamage{"CountPastTheEnd", Header("VSOP2010", 3, 1, 0, 3) + kGoodTerm, "Неожиданный конец файла:\r\n{path}"},
        TDamage{"CutLine", Header("VSOP2010", 3, 1, 0, 2) + kGoodTerm + kGoodTerm.substr(0, 100) + "\n",
                "Неполная строка в файле:\r\n{path}"},
        TDamage{"GarbageLine", Header("VSOP2010", 3, 1, 0, 2) + kGoodTerm + std::string(116, 'z') + "\n",
                "zzzz - не целое число."},
        TDamage{"NonNumericCoefficient",
                Header("VSOP2010", 3, 1, 0, 1) + std::string(kGoodTerm).replace(95, 3, "abc"),
                "0abc00000000000000E+01 - не вещественное число."},
        TDamage{"BadHeader", Header("VSOP2010", 3, 1, 0, 1).replace(13, 3, "  9") + kGoodTerm,
                "Неверный заголовок ряда в файле:\r\n{path}"},
        TDamage{"ZeroSemiMajorAxis", Header("VSOP2010", 3, 2, 0, 1) + kGoodTerm,
                "VSOP2010 - ELLXYZAll:\r\nАрифметические ошибки!"}),
    [](const ::testing::TestParamInfo<TDamage>& info) { return info.param.name; });

}  // namespace
