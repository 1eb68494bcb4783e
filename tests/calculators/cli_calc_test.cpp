// nocturnia-cli calc: the windows' result texts for the windows' inputs, and
// report theory-comparison.
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "calculators/calc_cli_run.h"

namespace {

TCalcRun RunCli(const std::string& args) { return RunCalcCli("ru_RU.UTF-8", args); }

TEST(CliCalc, Julian) {
  EXPECT_EQ(RunCli("calc julian --jd 2451545").out, QStringLiteral("01.01.2000 12:00:00\n"));
  const TCalcRun r = RunCli("calc julian --date 04.10.1957 --hours 19.44");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.startsWith(QStringLiteral("JD = 2436116,31\nMJD = 36115,81"))) << r.out.toStdString();
}

TEST(CliCalc, Refraction) {
  const TCalcRun t = RunCli("calc refraction --altitude 0 --temperature 10 --pressure-mm 760 --from true");
  EXPECT_EQ(t.status, 0);
  EXPECT_TRUE(t.out.startsWith(QStringLiteral("Видимая высота объекта:\nh  = "))) << t.out.toStdString();
  EXPECT_FALSE(t.out.contains(QStringLiteral("Истинная")));
  const TCalcRun a = RunCli("calc refraction --altitude 0 --from apparent");
  EXPECT_TRUE(a.out.startsWith(QStringLiteral("Истинная высота объекта:\nh  = ")));
  EXPECT_TRUE(a.out.contains(QStringLiteral("-0°3"))) << a.out.toStdString();
  EXPECT_EQ(RunCli("calc refraction --altitude 0 --temperature -273").status, 2);
}

TEST(CliCalc, MagnitudeSynodicCulmination) {
  EXPECT_TRUE(RunCli("calc magnitude --find absolute --apparent 3 --distance 2300").out.startsWith(
      QStringLiteral("M = -8,8086")));
  EXPECT_EQ(RunCli("calc magnitude --find absolute --apparent 3 --distance 0").status, 2);
  EXPECT_TRUE(RunCli("calc synodic --sidereal 1.8809 --planet outer").out.startsWith(QStringLiteral("S = 2,1352")));
  EXPECT_TRUE(RunCli("calc synodic --sidereal 0.6152 --planet inner").out.startsWith(QStringLiteral("S = 1,5987")));
  EXPECT_EQ(RunCli("calc culmination --kind upper --find h --phi 50 --delta 30").out,
            QStringLiteral("h = 90° — φ + δ\nh = 70°\n"));
  EXPECT_EQ(RunCli("calc culmination --kind upper --find phi --h 70 --delta 30").out,
            QStringLiteral("φ₁ = 90° — h₁ + δ₁\nφ₁ = 50°\nφ₂ = h₂ + δ₂ — 90°\nφ₂ = 10°\n"));
  EXPECT_TRUE(RunCli("calc culmination --kind lower --find h --phi 50 --delta 60").out.endsWith(
      QStringLiteral("h = 20°\n")));
  EXPECT_EQ(RunCli("calc culmination --kind sideways --find h --phi 50 --delta 60").status, 2);
}

TEST(CliCalc, GeocentricAndConvert) {
  const TCalcRun g = RunCli("calc geocentric --jd 2451545 --object mars --parallax 0");
  EXPECT_EQ(g.status, 0);
  EXPECT_TRUE(g.out.startsWith(QStringLiteral("Геоцентрические координаты объекта (экваториальные):\nX   = ")));
  const TCalcRun c = RunCli("calc convert --vector 40,1,1.5 --polar 1 --from helio,ecliptic --to helio,ecliptic");
  EXPECT_TRUE(c.out.startsWith(
      QStringLiteral("Гелиоцентрические эклиптические координаты, эпоха (равноденствие даты) - J2000,0\nX   = ")));
}

TEST(CliReport, TheoryComparison) {
  const TCalcRun r = RunCli(std::string("report theory-comparison --object mars --jd 2451545 --program-folder \"") +
                        NOCTURNIA_CALC_WORK_DIR + "\" --theory-folder vsop87=\"" NOCTURNIA_TEST_DATA
                        "/theories/vsop87\"");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.contains(QStringLiteral("Теория VSOP87E:")));
  EXPECT_TRUE(r.out.contains(QStringLiteral("Небесный объект: Марс")));
  EXPECT_TRUE(r.out.endsWith(QStringLiteral("Вычисления завершены!\n")));
  EXPECT_EQ(RunCli("report theory-comparison --object vulcan --jd 2451545").status, 2);
}

}  // namespace
