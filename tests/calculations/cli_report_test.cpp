// nocturnia-cli report and events: the same lines as the report builders,
// the events of a reference day, and exit status 2 with a message for bad
// input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>
#include <numbers>
#include <string>

#include "calc_test_support.h"
#include "calculations/configurations_report.h"
#include "calculations/coordinates_report.h"
#include "calculations/declination_report.h"
#include "calculations/elongation_report.h"
#include "calculations/elongation_span_report.h"
#include "calculations/perihelion_report.h"
#include "calculations/coordinates_span_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/report_csv.h"
#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"
#include "common/list_files.h"
#include "theories/events/body_daily_events.h"
#include "theories/service/star_place.h"
#include "core/astro_constants.h"

using namespace Qt::StringLiterals;

namespace {


struct TRun {
  int status = -1;
  QString out, err;
};

// Runs the program in the Russian locale the window is written for, with the
// five-second guard of the stepping reports on a clock ten times fast.
TRun RunCli(const std::string& args) {
  // A parameterised test's name holds a "/".
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& ch : name)
    if (ch == '/') ch = '_';
  const std::string errFile = std::string(NOCTURNIA_CALC_WORK_DIR) + "/stderr-" + name + ".txt";
  const std::string cmd =
      std::string("LC_ALL=ru_RU.UTF-8 NOCTURNIA_TEST_CLOCK_RATE=10 \"") + NOCTURNIA_CLI + "\" " + args + " 2>\"" +
      errFile + "\"";
  TRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream e(errFile);
  const std::string err((std::istreambuf_iterator<char>(e)), {});
  r.out = QString::fromStdString(out);
  r.err = QString::fromStdString(err);
  return r;
}

const QStringList kStars = {u"1,76779256|-0,291751|-1,46|9|a|CMa|Сириус|"_s};

// A program folder with the star catalogue and a ΔT table of 69 s, the
// table the window side holds too (the command line seeds a folder without
// one from the shipped catalogues, so it must be there).
class CliReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(SaveListFile(kStars, dir_.filePath(u"Звезды.txt"_s)));
    ASSERT_TRUE(SaveListFile(QStringList{u"1900,0 69,000"_s, u"2100,0 69,000"_s}, dir_.filePath(u"DeltaT.dat"_s)));
  }
  std::string Folder() const { return " --program-folder \"" + dir_.path().toStdString() + "\""; }
  QTemporaryDir dir_;
  TFixedDeltaT deltaT_;
};

const std::string kMoscow = " --lat 55.75 --lon 37.616666666666667 --utc 3";

TEST_F(CliReport, RiseSetSameLinesAsTheWindow) {
  const TCalcInput in = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  for (const auto& [object, name] : {std::pair{"moon", u"Луна"_s}, std::pair{"Сириус", u"Сириус"_s}}) {
    TRiseSetReportInput r;
    r.Input = in;
    ASSERT_TRUE(ResolveReportObject(name, kStars, r.Object));
    r.Mode = etmMaxMin;
    r.WithWeekday = true;
    const TRun run = RunCli("report rise-set" + kMoscow + " --start 01.01.2025 --end 07.01.2025 --object " +
                            object + " --mode maxmin --weekday 1" + Folder());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, ShownText(BuildRiseSetReport(r)));
  }
}

TEST_F(CliReport, CoordinateReportsSameLinesAsTheWindow) {
  TCoordinatesReportInput c;
  c.Input = MoscowInput(u"01.01.2025"_s, u"12:00:00"_s, u"01.01.2025"_s, u"12:00:00"_s);
  c.AutoDeltaT = false;
  c.FixedDeltaT = 69;
  TRun run = RunCli("report coordinates" + kMoscow + " --start \"01.01.2025 12:00:00\" --delta-t 69" + Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildCoordinatesReport(c)));

  TCoordinatesSpanInput s;
  s.Input = MoscowInput(u"01.01.2025"_s, u"06:00:00"_s, u"03.01.2025"_s, u"06:00:00"_s);
  s.AutoDeltaT = false;
  s.FixedDeltaT = 69;
  ASSERT_TRUE(ResolveReportObject(u"Сириус"_s, kStars, s.Object));
  s.Res = DefaultResult17();
  s.Res.Hor = T17{true, true, true, true, false, false, false, false, false, false, false, false};
  s.Res.dt = 0.5 + 6.0 / 24;
  s.Res.rad = 4;
  s.Res.Skobka = false;
  run = RunCli("report coordinates-span" + kMoscow +
               " --start \"01.01.2025 06:00:00\" --end \"03.01.2025 06:00:00\" --delta-t 69 --object Сириус"
               " --hor phi,a1,theta,a2 --step-days 0,5 --step-time 06:00:00 --rad 4 --brackets 0" +
               Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildCoordinatesSpanReport(s)));

  s.Object = TReportObject{};
  ASSERT_TRUE(ResolveReportObject(u"Луна"_s, {}, s.Object));
  s.Res = DefaultResult17();
  s.Res.Geo = T17{true, false, true, false, true, true, true, true, false, false, false, false};
  run = RunCli("report coordinates-span" + kMoscow +
               " --start \"01.01.2025 06:00:00\" --end \"03.01.2025 06:00:00\" --delta-t 69 --object moon"
               " --geo phi,theta,r,a3,x,a4 --step-time 18:00:00 --step-days 0" +
               Folder());
  s.Res.dt = 0.75;
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildCoordinatesSpanReport(s)));
}

TEST_F(CliReport, MoonPhasesSameLinesAsTheWindow) {
  TMoonPhasesReportInput m;
  m.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"23:59:59"_s);
  m.Phases = kPhaseNewMoonBit | kPhaseFullMoonBit;
  const TRun run = RunCli("report moon-phases" + kMoscow +
                          " --start 01.01.2025 --end \"31.12.2025 23:59:59\" --phases new,full" + Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildMoonPhasesReport(m)));
}

TEST_F(CliReport, ExtremeAndElongationReportsSameLinesAsTheWindow) {
  const TCalcInput year = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"23:59:59"_s);
  const std::string span = kMoscow + " --start 01.01.2025 --end \"31.12.2025 23:59:59\" --delta-t 69";

  TPerihelionReportInput p;
  p.Input = year;
  p.AutoDeltaT = false;
  p.FixedDeltaT = 69;
  p.WithWeekday = true;
  p.Res.Name = u"Марс"_s;
  p.Res.rkm = true;
  p.Res.Skobka = false;
  p.Res.exc = false;
  p.Res.ae = 6;
  p.Res.km = 1;
  TRun run = RunCli("report perihelion" + span +
                    " --object mars --in-km 1 --brackets 0 --eccentricity 0 --ae 6 --km 1 --weekday 1" + Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildPerihelionReport(p)));

  TDeclinationReportInput d;
  d.Input = year;
  d.AutoDeltaT = false;
  d.FixedDeltaT = 69;
  d.Body = obVenus;
  run = RunCli("report declination" + span + " --object Венера" + Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildDeclinationReport(d)));

  TElongationReportInput e;
  e.Input = MoscowInput(u"01.01.2025"_s, u"12:00:00"_s, u"01.01.2025"_s, u"12:00:00"_s);
  e.AutoDeltaT = false;
  e.FixedDeltaT = 69;
  run = RunCli("report elongation" + kMoscow + " --start \"01.01.2025 12:00:00\" --delta-t 69" + Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildElongationReport(e)));

  TElongationSpanInput s;
  s.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"05.01.2025"_s, u"00:00:00"_s);
  s.AutoDeltaT = false;
  s.FixedDeltaT = 69;
  s.Res.Name = u"Луна"_s;
  s.Res.dt = 1.25;
  s.Res.FazaUgol = s.Res.RaznostDolg = false;
  run = RunCli("report elongation-span" + kMoscow +
               " --start 01.01.2025 --end 05.01.2025 --delta-t 69 --object moon --step \"1 06:00:00\""
               " --columns elongation,phase" +
               Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildElongationSpanReport(s)));
  // A zero step is one second.
  s.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"01.01.2025"_s, u"00:00:02"_s);
  s.Res.dt = 1.0 / 86400;
  run = RunCli("report elongation-span" + kMoscow +
               " --start 01.01.2025 --end \"01.01.2025 00:00:02\" --delta-t 69 --object Луна --step \"0 00:00:00\""
               " --columns elongation,phase" +
               Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildElongationSpanReport(s)));
  EXPECT_EQ(run.out.count(u"01.01.2025 00:00:0"_s), 3);

  TConfigurationsReportInput c;
  c.Input = year;
  c.AutoDeltaT = false;
  c.FixedDeltaT = 69;
  run = RunCli("report configurations" + span + Folder());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, ShownText(BuildConfigurationsReport(c)));
}

TEST_F(CliReport, ExtremeAndElongationReportsRejectBadInput) {
  struct {
    std::string args;
    const char16_t* message;
  } const kCases[] = {
      {"report perihelion" + kMoscow + " --start 01.01.2025 --object sun", u"no such object"},
      {"report perihelion" + kMoscow + " --start 01.01.2025", u"missing option --object"},
      {"report perihelion" + kMoscow + " --start 01.01.2025 --object earth --ae 16", u"option --ae"},
      {"report perihelion" + kMoscow + " --start 01.01.2025 --object earth --in-km yes", u"must be 0 or 1"},
      {"report declination" + kMoscow + " --start 01.01.2025 --object earth", u"no such object"},
      {"report elongation-span" + kMoscow + " --start 01.01.2025 --object sun", u"no such object"},
      {"report elongation-span" + kMoscow + " --start 01.01.2025 --object moon --step \"1 25:00:00\"",
       u"option --step"},
      {"report elongation-span" + kMoscow + " --start 01.01.2025 --object moon --step x", u"option --step"},
      {"report elongation-span" + kMoscow + " --start 01.01.2025 --object moon --columns phase,size",
       u"unknown column 'size'"},
      {"report configurations" + kMoscow + " --start 01.01.2025 --object mars", u"unknown option --object"},
      {"report elongation" + kMoscow + " --start 01.01.2025 --step 1", u"unknown option --step"},
  };
  for (const auto& c : kCases) {
    const TRun r = RunCli(c.args + Folder());
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(r.out.isEmpty()) << c.args;
    EXPECT_TRUE(r.err.contains(QString::fromUtf16(c.message))) << c.args << "\n" << r.err.toStdString();
  }
}

TEST_F(CliReport, BadInputExitsWithTwo) {
  struct {
    std::string args;
    const char16_t* message;
  } const kCases[] = {
      {"report", u"missing report kind"},
      {"report eclipses" + kMoscow + " --start 01.01.2025", u"unknown report 'eclipses'"},
      {"report rise-set --lon 37 --utc 3 --start 01.01.2025 --object sun", u"missing option --lat"},
      {"report rise-set" + kMoscow + " --start 31.02.2025 --object sun",
       u"Начальная дата \"31.02.2025\" записана неправильно!"},
      {"report rise-set" + kMoscow + " --start 01.01.2025 --end \"02.01.2025 24:00:00\" --object sun",
       u"Время \"24:00:00\" в конечной дате записано неправильно!"},
      {"report rise-set --lat 95 --lon 37 --utc 3 --start 01.01.2025 --object sun", u"Географическая широта"},
      {"report rise-set" + kMoscow + " --start 01.01.2025 --object sun --mode noon", u"option --mode"},
      {"report rise-set" + kMoscow + " --start 01.01.2025 --object earth", u"no such object"},
      {"report rise-set" + kMoscow + " --start 01.01.2025 --object Альдебаран", u"no such object"},
      {"report rise-set" + kMoscow + " --start 01.01.2025", u"missing option --object"},
      {"report coordinates-span" + kMoscow + " --start 01.01.2025 --object mars --geo phi,w", u"unknown column 'w'"},
      {"report coordinates-span" + kMoscow + " --start 01.01.2025 --object mars --km 16", u"option --km"},
      {"report coordinates-span" + kMoscow + " --start 01.01.2025 --object mars --step-time 1:2", u"--step-time"},
      {"report moon-phases" + kMoscow + " --start 01.01.2025 --phases full,half", u"unknown phase 'half'"},
      {"report moon-phases" + kMoscow + " --start 01.01.2025 --object moon", u"unknown option --object"},
      {"report moon-phases" + kMoscow + " --start 01.01.2025 --moon-theory elp2000", u"unknown lunar theory"},
      {"report moon-phases" + kMoscow + " --start 01.01.2025 --weekday yes", u"must be 0 or 1"},
      {"events --body sun --date 30.02.2025" + kMoscow, u"option --date"},
      {"events --body star --date 01.01.2025 --ra 10" + kMoscow, u"missing option --dec"},
      {"events --body sun --ra 10 --dec 5 --date 01.01.2025" + kMoscow, u"belong to --body star"},
      {"events --body earth --date 01.01.2025" + kMoscow, u"the Earth"},
      {"events --body vulcan --date 01.01.2025" + kMoscow, u"unknown body 'vulcan'"},
      {"events --body sun --date 01.01.2025 --lat 91 --lon 0 --utc 0", u"option --lat"},
      {"events --body sun --date 01.01.2025 --lat 45 --lon 0", u"missing option --utc"},
  };
  for (const auto& c : kCases) {
    const TRun r = RunCli(c.args + Folder());
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(r.out.isEmpty()) << c.args;
    EXPECT_TRUE(r.err.contains(QString::fromUtf16(c.message))) << c.args << "\n" << r.err.toStdString();
  }
}

TEST_F(CliReport, FileTheoriesFromTheirFolders) {
  // ELP 2000-82B from the test data gives the phases of the series within seconds.
  const std::string base = "report moon-phases" + kMoscow + " --start 01.01.2025 --end 31.03.2025 --phases full";
  const TRun elp = RunCli(base + " --moon-theory elp82b --theory-folder elp82b=\"" NOCTURNIA_TEST_DATA
                                 "/theories/elp82b\"" + Folder());
  ASSERT_EQ(elp.status, 0) << elp.err.toStdString();
  const TRun mp = RunCli(base + Folder());
  const QStringList a = elp.out.split(u'\n'), b = mp.out.split(u'\n');
  ASSERT_EQ(a.size(), b.size());
  for (qsizetype i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].left(30), b[i].left(30)) << a[i].toStdString();
  // A folder without the files: the theory's message and exit status 1.
  const TRun missing = RunCli(base + " --moon-theory elp82b --theory-folder elp82b=/nonexistent" + Folder());
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.contains(u"ELP1"_s)) << missing.err.toStdString();
}

QJsonObject EventsJson(const std::string& args) {
  const TRun r = RunCli("events " + args);
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8());
  EXPECT_TRUE(doc.isObject()) << r.out.toStdString();
  return doc.object();
}

TEST_F(CliReport, EventsOfTheReferenceDay) {
  const QJsonObject e = EventsJson("--body sun --date 01.01.2000 --lat 45 --lon 0 --utc 0" + Folder());
  const QStringList keys = {u"rise"_s, u"transit"_s, u"set"_s, u"lower_transit"_s, u"max_time"_s, u"min_time"_s,
                            u"rise2"_s, u"transit2"_s, u"set2"_s, u"lower_transit2"_s, u"max_time2"_s,
                            u"min_time2"_s, u"transit_alt"_s, u"lower_transit_alt"_s, u"transit2_alt"_s,
                            u"lower_transit2_alt"_s, u"max_alt"_s, u"min_alt"_s, u"max2_alt"_s, u"min2_alt"_s};
  EXPECT_EQ(e.keys().size(), keys.size());
  for (const QString& k : keys) EXPECT_TRUE(e.value(k).isDouble()) << k.toStdString();
  EXPECT_NEAR(e.value(u"rise").toDouble(), 0.31824, 2e-5);
  EXPECT_NEAR(e.value(u"set").toDouble(), 0.68640, 2e-5);
  EXPECT_NEAR(e.value(u"transit").toDouble(), 0.50227, 2e-5);
  EXPECT_NEAR(e.value(u"transit_alt").toDouble(), 21.965, 0.002);
  EXPECT_NEAR(e.value(u"lower_transit").toDouble(), 0.00211, 2e-5);
  EXPECT_NEAR(e.value(u"lower_transit_alt").toDouble(), -68.072, 0.002);
  // The Sun's declination grows by 1.4e-3 rad a day: its highest altitude
  // comes 1.4e-3 / (cos 45 cos 23 / cos 22 * (2 pi)^2) = 5.0e-5 day after the
  // transit.
  EXPECT_NEAR(e.value(u"max_time").toDouble() - e.value(u"transit").toDouble(), 5.0e-5, 1e-5);
  EXPECT_EQ(e.value(u"rise2").toDouble(), -2);
  EXPECT_EQ(e.value(u"set2").toDouble(), -2);
  EXPECT_EQ(e.value(u"transit2").toDouble(), -2);
  EXPECT_EQ(e.value(u"transit2_alt").toDouble(), 0);
}

TEST_F(CliReport, EventsEqualTheSearchOfTheProgram) {
  // The Moon at Moscow, local day 6 January 2025 (no set that day), and a
  // circumpolar star.
  QJsonObject e = EventsJson("--body Луна --date 06.01.2025" + kMoscow + Folder());
  TAstroTr o;
  const TDailyEvents d =
      DailyEventsOfBody(o, obMoon, 0, 0, 55.75 * kRadPerDeg, 37.616666666666667 * kRadPerDeg, 2460681.5 - 3.0 / 24);
  EXPECT_EQ(e.value(u"rise").toDouble(), d.Rise);
  EXPECT_EQ(e.value(u"set").toDouble(), d.Set);
  EXPECT_EQ(e.value(u"transit").toDouble(), d.UpperTransit);
  EXPECT_EQ(e.value(u"transit_alt").toDouble(), d.UpperTransitAlt / kRadPerDeg);
  // An extreme refined on a flat curve: the two programs may differ in the
  // last bits.
  EXPECT_DOUBLE_EQ(e.value(u"min_alt").toDouble(), d.MinAlt / kRadPerDeg);
  EXPECT_EQ(e.value(u"set").toDouble(), -2);  // set the evening before: below at midnight, no set

  e = EventsJson("--body star --ra 37.95 --dec 89.26 --date 01.01.2025" + kMoscow + Folder());
  EXPECT_EQ(e.value(u"rise").toDouble(), 2);
  EXPECT_EQ(e.value(u"set").toDouble(), 2);
  EXPECT_GE(e.value(u"transit").toDouble(), 0);
  // Upper culmination of a star near the pole: latitude + its polar distance
  // of the date (precession carries it 0.11° nearer the pole since 2000).
  const double decOfDate = StarPlace(o, 37.95 * kRadPerDeg, 89.26 * kRadPerDeg, 2460676.5).theta / kRadPerDeg;
  EXPECT_NEAR(decOfDate, 89.37, 0.01);
  EXPECT_NEAR(e.value(u"transit_alt").toDouble(), 55.75 + 90 - decOfDate, 0.001);
}

// The CSV of a week of rises and sets: parsed back, every event holds the
// time and altitude of the text report's cell, the times carry the zone, and
// the first day's sunrise and sunset are Moscow's published ones (1 January
// 2025: 08:59 and 16:07 Moscow time).
TEST_F(CliReport, RiseSetCsvHoldsTheTextReportsValues) {
  const std::string args =
      "report rise-set" + kMoscow + " --start 01.01.2025 --end 07.01.2025 --object sun" + Folder();
  const TRun text = RunCli(args);
  const TRun csv = RunCli(args + " --format csv");
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  ASSERT_EQ(csv.status, 0) << csv.err.toStdString();

  // (date, event) -> (time, altitude) of the text report.
  std::map<std::pair<QString, QString>, std::pair<QString, double>> expected;
  const QRegularExpression row(uR"(^(\d\d)\.(\d\d)\.(\d{4})\s)"_s);
  const QRegularExpression cell(uR"re((\d\d:\d\d:\d\d)(?: \(([+-]) ?(\d+)°(\d\d)'(\d\d)"\))?)re"_s);
  const QString names[4] = {u"rise"_s, u"upper_culmination"_s, u"set"_s, u"lower_culmination"_s};
  for (const QString& line : text.out.split(u'\n')) {
    const QRegularExpressionMatch d = row.match(line);
    if (!d.hasMatch()) continue;
    const QString date = d.captured(3) + u'-' + d.captured(2) + u'-' + d.captured(1);
    auto cells = cell.globalMatch(line.mid(d.capturedLength()));
    for (const QString& name : names) {
      ASSERT_TRUE(cells.hasNext()) << line.toStdString();
      const QRegularExpressionMatch c = cells.next();
      double alt = std::nan("");
      if (c.hasCaptured(2))
        alt = (c.captured(2) == u"-" ? -1 : 1) *
              (c.captured(3).toDouble() + c.captured(4).toDouble() / 60 + c.captured(5).toDouble() / 3600);
      expected[{date, name}] = {date + u'T' + c.captured(1) + u"+03:00"_s, alt};
    }
  }
  ASSERT_EQ(expected.size(), 28u);

  const QStringList lines = csv.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 29);
  EXPECT_EQ(CsvFields(lines[0]), (QStringList{u"date"_s, u"event"_s, u"time"_s, u"altitude_deg"_s}));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList f = CsvFields(lines[i]);
    ASSERT_EQ(f.size(), 4) << lines[i].toStdString();
    const auto it = expected.find({f[0], f[1]});
    ASSERT_NE(it, expected.end()) << lines[i].toStdString();
    EXPECT_EQ(f[2], it->second.first);
    const QDateTime t = QDateTime::fromString(f[2], Qt::ISODate);
    ASSERT_TRUE(t.isValid()) << f[2].toStdString();
    EXPECT_EQ(t.offsetFromUtc(), 3 * 3600);
    if (std::isnan(it->second.second)) {
      EXPECT_TRUE(f[3].isEmpty());
    } else {
      bool ok = false;
      EXPECT_NEAR(f[3].toDouble(&ok), it->second.second, 1.0 / 3600 + 1e-9) << lines[i].toStdString();
      EXPECT_TRUE(ok);
    }
    if (f[0] == u"2025-01-01" && (f[1] == u"rise" || f[1] == u"set")) {
      const QDateTime published(QDate(2025, 1, 1), f[1] == u"rise" ? QTime(8, 59) : QTime(16, 7),
                                QTimeZone(3 * 3600));
      EXPECT_LE(std::abs(t.secsTo(published)), 90) << f[2].toStdString();
    }
    expected.erase(it);
  }
  EXPECT_TRUE(expected.empty());

  const TRun bad = RunCli(args + " --format xls");
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.err.contains(u"option --format"_s)) << bad.err.toStdString();
}

// The Moon's phases of January 2025 as CSV: one phase per row at the
// published moments (USNO, UT: first quarter 6 Jan 23:56, full 13 Jan 22:27,
// last quarter 21 Jan 20:31, new 29 Jan 12:36), written in Moscow time.
TEST_F(CliReport, MoonPhasesCsvAtThePublishedMoments) {
  const TRun csv = RunCli("report moon-phases" + kMoscow + " --start 01.01.2025 --end 31.01.2025 --format csv" +
                          Folder());
  ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
  const QStringList lines = csv.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 5) << csv.out.toStdString();
  EXPECT_EQ(CsvFields(lines[0]), (QStringList{u"time"_s, u"phase"_s, u"phase_name"_s, u"eclipse"_s}));
  const struct {
    const char* phase;
    QDateTime ut;
  } kPublished[] = {
      {"first_quarter", QDateTime(QDate(2025, 1, 6), QTime(23, 56), QTimeZone::utc())},
      {"full_moon", QDateTime(QDate(2025, 1, 13), QTime(22, 27), QTimeZone::utc())},
      {"last_quarter", QDateTime(QDate(2025, 1, 21), QTime(20, 31), QTimeZone::utc())},
      {"new_moon", QDateTime(QDate(2025, 1, 29), QTime(12, 36), QTimeZone::utc())},
  };
  for (int i = 0; i < 4; ++i) {
    const QStringList f = CsvFields(lines[i + 1]);
    ASSERT_EQ(f.size(), 4) << lines[i + 1].toStdString();
    EXPECT_EQ(f[1], QLatin1String(kPublished[i].phase));
    const QDateTime t = QDateTime::fromString(f[0], Qt::ISODate);
    ASSERT_TRUE(t.isValid()) << f[0].toStdString();
    EXPECT_EQ(t.offsetFromUtc(), 3 * 3600);
    EXPECT_LE(std::abs(t.secsTo(kPublished[i].ut)), 90) << f[0].toStdString();
    EXPECT_TRUE(f[3].isEmpty());  // no eclipse in January 2025
  }
}

// Declination and configurations as CSV against published moments: the
// June solstice of 2025 (21 Jun 02:42 UT, the Sun's greatest declination,
// +23.44°), Venus' greatest eastern elongation (10 Jan 2025, 47.2°) and the
// opposition of Mars (16 Jan 2025 02:38 UT).
TEST_F(CliReport, DeclinationAndConfigurationsCsvAtPublishedMoments) {
  const auto rowsOf = [](const TRun& run) {
    std::vector<QStringList> rows;
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts)) rows.push_back(CsvFields(line));
    return rows;
  };
  const auto within = [](const QString& iso, const QDateTime& ut, int seconds) {
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    return t.isValid() && t.offsetFromUtc() == 3 * 3600 && std::abs(t.secsTo(ut)) <= seconds;
  };

  const TRun decl = RunCli("report declination" + kMoscow + " --start 01.06.2025 --end 30.06.2025 --object sun" +
                           " --format csv" + Folder());
  ASSERT_EQ(decl.status, 0) << decl.err.toStdString();
  const auto d = rowsOf(decl);
  ASSERT_EQ(d.size(), 2u) << decl.out.toStdString();
  EXPECT_EQ(d[0], (QStringList{u"time"_s, u"event"_s, u"declination_deg"_s}));
  EXPECT_EQ(d[1][1], u"max_declination"_s);
  EXPECT_TRUE(within(d[1][0], QDateTime(QDate(2025, 6, 21), QTime(2, 42), QTimeZone::utc()), 1800)) << d[1][0].toStdString();
  EXPECT_NEAR(d[1][2].toDouble(), 23.44, 0.01);

  const TRun conf = RunCli("report configurations" + kMoscow + " --start 01.01.2025 --end 31.01.2025 --format csv" +
                           Folder());
  ASSERT_EQ(conf.status, 0) << conf.err.toStdString();
  const auto c = rowsOf(conf);
  ASSERT_GE(c.size(), 3u);
  EXPECT_EQ(c[0], (QStringList{u"planet"_s, u"time"_s, u"event"_s, u"elongation_deg"_s}));
  bool venus = false, mars = false;
  for (size_t i = 1; i < c.size(); ++i) {
    ASSERT_EQ(c[i].size(), 4) << c[i].join(u',').toStdString();
    if (c[i][0] == u"venus" && c[i][2] == u"greatest_elongation_evening") {
      venus = true;
      EXPECT_TRUE(within(c[i][1], QDateTime(QDate(2025, 1, 10), QTime(3, 0), QTimeZone::utc()), 12 * 3600))
          << c[i][1].toStdString();
      EXPECT_NEAR(c[i][3].toDouble(), 47.2, 0.1);
    }
    if (c[i][0] == u"mars" && c[i][2] == u"opposition") {
      mars = true;
      EXPECT_TRUE(within(c[i][1], QDateTime(QDate(2025, 1, 16), QTime(2, 38), QTimeZone::utc()), 1800))
          << c[i][1].toStdString();
      EXPECT_GT(c[i][3].toDouble(), 170);
    }
  }
  EXPECT_TRUE(venus);
  EXPECT_TRUE(mars);
}

// A value of a text report's row as the text shows it: an angle (degrees),
// an angle in radians, a distance (au, km), a bare number, or a word (an
// event's label, an elongation's mark); halfStep: half the step of its last
// shown digit, in its unit.
struct TTextValue {
  QString unit;  // deg, rad, au, km, empty for a bare number, word
  double value = 0;
  double halfStep = 0;
  QString word;
  bool sexagesimal = false;
};

double HalfStep(qsizetype decimals, int exponent) { return 0.5 * std::pow(10.0, exponent - decimals); }

// The values of a row's cells after its date and time, left to right;
// "+12°34'56,78\"" and "12h34'56,78\"" are angles, the hours turned to degrees.
std::vector<TTextValue> TextRowValues(const QString& cells) {
  static const QRegularExpression kToken(
      uR"re(([+-]?)(\d+)([°h])(\d\d)'(\d\d),(\d+)")re"
      uR"re(|(-?\d+(?:,(\d+))?)(?:E([+-]\d+))?\s*(рад|а\.е\.|км)?)re"
      uR"re(|(\(у\)|\(в\)|Перигелий:|Афелий:))re"_s);
  std::vector<TTextValue> values;
  auto it = kToken.globalMatch(cells);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    TTextValue v;
    if (m.hasCaptured(3)) {
      const double scale = m.captured(3) == u"h" ? 15 : 1;
      v.unit = u"deg"_s;
      v.value = (m.captured(1) == u"-" ? -scale : scale) *
                (m.captured(2).toDouble() + m.captured(4).toDouble() / 60 +
                 (m.captured(5) + u'.' + m.captured(6)).toDouble() / 3600);
      v.halfStep = scale * HalfStep(m.capturedLength(6), 0) / 3600;
      v.sexagesimal = true;
    } else if (m.hasCaptured(7)) {
      const int exponent = m.hasCaptured(9) ? m.captured(9).toInt() : 0;
      v.value = m.captured(7).replace(u',', u'.').toDouble() * std::pow(10.0, exponent);
      v.halfStep = HalfStep(m.capturedLength(8), exponent);
      const QString unit = m.captured(10);
      v.unit = unit == u"рад" ? u"rad"_s : unit == u"а.е." ? u"au"_s : unit == u"км" ? u"km"_s : QString();
    } else {
      v.unit = u"word"_s;
      v.word = m.captured(11);
    }
    // The radians beside an angle's sexagesimal form are the same angle:
    // the CSV has one column of degrees for both.
    if (v.unit == u"rad") {
      v.unit = u"deg"_s;
      v.value /= kRadPerDeg;
      v.halfStep /= kRadPerDeg;
      if (!values.empty() && values.back().sexagesimal) {
        EXPECT_NEAR(values.back().value, v.value, values.back().halfStep + v.halfStep + 1e-12) << cells.toStdString();
        continue;
      }
    }
    values.push_back(v);
  }
  return values;
}

// Half the step of the last digit of a CSV number ("1.25", "-3.5e-05").
double CsvHalfStep(const QString& field) {
  const qsizetype e = field.indexOf(u'e');
  const QString mantissa = e < 0 ? field : field.left(e);
  const qsizetype dot = mantissa.indexOf(u'.');
  return HalfStep(dot < 0 ? 0 : mantissa.size() - dot - 1, e < 0 ? 0 : field.mid(e + 1).toInt());
}

// The span and perihelion reports as CSV: every row holds the moment and
// the values of the text report's line in the columns the options chose
// (angles in degrees, sexagesimal and radian forms in one column), the
// cells the text leaves blank are empty, and there is one row per line.
TEST_F(CliReport, SpanAndPerihelionCsvHoldTheTextReportsValues) {
  const struct {
    std::string args;
    QStringList header;
    int rows;
    QString nearest = u"perihelion"_s, farthest = u"aphelion"_s;
  } kCases[] = {
      {"coordinates-span --object mars --start 01.01.2025 --end 03.01.2025 --delta-t 69 --helio phi,a1,r,a3 "
       "--geo phi,theta,a2,r,x,a4 --hor phi,theta",
       {u"time"_s, u"helio_longitude_deg"_s, u"helio_distance_au"_s, u"helio_distance_km"_s,
        u"geo_right_ascension_deg"_s, u"geo_declination_deg"_s, u"geo_distance_au"_s, u"geo_x_au"_s, u"geo_x_km"_s,
        u"hor_azimuth_deg"_s, u"hor_altitude_deg"_s},
       3},
      // The Moon has no heliocentric columns and its distances come in km.
      {"coordinates-span --object moon --start 01.01.2025 --end 02.01.2025 --step-days 0 --step-time 12:00:00 "
       "--helio phi --geo phi,theta,r,a3,z,a6 --hor a1,a2,a3 --rad 9 --km 4",
       {u"time"_s, u"geo_right_ascension_deg"_s, u"geo_declination_deg"_s, u"geo_distance_km"_s, u"geo_z_km"_s,
        u"hor_azimuth_deg"_s, u"hor_altitude_deg"_s, u"hor_distance_km"_s},
       3},
      {"perihelion --object earth --start 01.01.2025 --end 01.01.2027 --in-km 1",
       {u"time"_s, u"event"_s, u"distance_au"_s, u"distance_km"_s, u"eccentricity"_s, u"mean_distance_au"_s,
        u"mean_distance_km"_s},
       4},
      {"perihelion --object moon --start 01.01.2025 --end 01.03.2025 --mean-distance 0 --km 3",
       {u"time"_s, u"event"_s, u"distance_km"_s, u"eccentricity"_s},
       4,
       u"perigee"_s,
       u"apogee"_s},
      {"elongation-span --object venus --start 01.01.2025 --end 03.01.2025 --step \"0 12:00:00\"",
       {u"time"_s, u"elongation_deg"_s, u"elongation_side"_s, u"phase_angle_deg"_s, u"phase"_s,
        u"longitude_difference_deg"_s},
       5},
      {"elongation-span --object mercury --start 01.01.2025 --end 02.01.2025 --columns phase,longitude-difference",
       {u"time"_s, u"phase"_s, u"longitude_difference_deg"_s},
       2},
  };
  const QRegularExpression dated(uR"(^(\d\d)\.(\d\d)\.(\d{4}) (\d\d:\d\d:\d\d))"_s);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const std::string args = "report " + c.args + kMoscow + Folder();
    const TRun text = RunCli(args);
    const TRun csv = RunCli(args + " --format csv");
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const QMap<QString, QString> words = {{u"(у)"_s, u"morning"_s},
                                          {u"(в)"_s, u"evening"_s},
                                          {u"Перигелий:"_s, c.nearest},
                                          {u"Афелий:"_s, c.farthest}};

    std::vector<std::pair<QString, std::vector<TTextValue>>> expected;  // ISO time, values
    for (const QString& line : text.out.split(u'\n')) {
      const QRegularExpressionMatch d = dated.match(line);
      if (d.hasMatch())
        expected.emplace_back(d.captured(3) + u'-' + d.captured(2) + u'-' + d.captured(1) + u'T' + d.captured(4) +
                                  u"+03:00"_s,
                              TextRowValues(line.mid(d.capturedLength())));
    }
    ASSERT_EQ(expected.size(), static_cast<size_t>(c.rows)) << text.out.toStdString();

    const QStringList lines = csv.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), c.rows + 1) << csv.out.toStdString();
    EXPECT_EQ(CsvFields(lines[0]), c.header);
    for (int i = 0; i < c.rows; ++i) {
      const QStringList f = CsvFields(lines[i + 1]);
      ASSERT_EQ(f.size(), c.header.size()) << lines[i + 1].toStdString();
      EXPECT_EQ(f[0], expected[i].first);
      const std::vector<TTextValue>& values = expected[i].second;
      size_t next = 0;
      for (qsizetype k = 1; k < f.size(); ++k) {
        if (f[k].isEmpty()) continue;  // a cell the text leaves blank
        ASSERT_LT(next, values.size()) << lines[i + 1].toStdString();
        const TTextValue& v = values[next++];
        const QString& head = c.header[k];
        if (v.unit == u"word") {
          EXPECT_EQ(f[k], words.value(v.word)) << head.toStdString();
          continue;
        }
        const QString unit = head.endsWith(u"_deg") ? u"deg"_s
                             : head.endsWith(u"_au") ? u"au"_s
                             : head.endsWith(u"_km") ? u"km"_s
                                                     : QString();
        EXPECT_EQ(v.unit, unit) << head.toStdString();
        bool ok = false;
        const double x = f[k].toDouble(&ok);
        EXPECT_TRUE(ok) << f[k].toStdString();
        EXPECT_NEAR(x, v.value, v.halfStep + CsvHalfStep(f[k]) + 1e-15 * std::fabs(x)) << head.toStdString();
      }
      EXPECT_EQ(next, values.size()) << lines[i + 1].toStdString();
    }
  }
}

// A span report stopped by --max-seconds: the CSV holds the rows done (and
// no stop lines), the status is 1 and the reason is on stderr; a format
// the program does not know is a usage error.
TEST_F(CliReport, StoppedSpanCsvHoldsTheRowsDone) {
  const struct {
    std::string args;
    int columns;
  } kCases[] = {
      {"coordinates-span --object mars --step-days 0", 4},
      {"elongation-span --object mars --step \"0 00:00:01\"", 6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const std::string args =
        "report " + c.args + kMoscow + " --start 01.01.2000 --end 31.12.2999 --max-seconds 1" + Folder();
    const TRun run = RunCli(args + " --format csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(u"--max-seconds"_s)) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(CsvFields(lines[0]).size(), c.columns);
    EXPECT_EQ(CsvFields(lines[1])[0], u"2000-01-01T00:00:00+03:00"_s);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QStringList f = CsvFields(lines[i]);
      ASSERT_EQ(f.size(), c.columns) << lines[i].toStdString();
      ASSERT_TRUE(QDateTime::fromString(f[0], Qt::ISODate).isValid()) << lines[i].toStdString();
    }
    const TRun bad = RunCli(args + " --format ods");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(u"option --format"_s)) << bad.err.toStdString();
    EXPECT_TRUE(bad.out.isEmpty());
  }
}


// The two conventions of the configurations on the command line: the header
// names the one used; with --apparent 1 Mars's opposition of 2025 comes
// within a minute of the reference (apparent geocentric longitudes,
// tests/data/reference/corrections.txt: 16.01.2025 02:39:47 TT), the
// geometric default some 7 minutes earlier.
TEST_F(CliReport, ConfigurationsByEitherConvention) {
  const std::string base = "report configurations --lat 51.48 --lon 0 --utc 0 --start 10.01.2025 --end 20.01.2025"
                           " --delta-t 69.2 --planet-theory vsop87 --theory-folder vsop87=\"" NOCTURNIA_TEST_DATA
                           "/theories/vsop87\"" + Folder();
  const double referenceUt = 2460691.6109239 - 69.2 / 86400.0;
  struct {
    const char* flag;
    QString header;
    double lo, hi;  // seconds from the reference
  } const kCases[] = {
      {"", ConfigurationsConventionLine(false), -600, -60},
      {" --apparent 0", ConfigurationsConventionLine(false), -600, -60},
      {" --apparent 1", ConfigurationsConventionLine(true), -60, 60},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flag);
    const TRun text = RunCli(base + c.flag);
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_EQ(text.out.split(u'\n').value(1), c.header);
    const TRun csv = RunCli(base + c.flag + " --format csv");
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    bool found = false;
    for (const QString& line : csv.out.split(u'\n', Qt::SkipEmptyParts)) {
      const QStringList f = CsvFields(line);
      if (f.size() < 3 || f[0] != u"mars"_s || f[2] != u"opposition"_s) continue;
      found = true;
      const QDateTime t = QDateTime::fromString(f[1], Qt::ISODate);
      ASSERT_TRUE(t.isValid()) << line.toStdString();
      const double jd = static_cast<double>(t.toUTC().date().toJulianDay()) - 0.5 +
                        t.toUTC().time().msecsSinceStartOfDay() / 86400000.0;
      const double off = (jd - referenceUt) * 86400.0;
      EXPECT_GT(off, c.lo);
      EXPECT_LT(off, c.hi);
    }
    EXPECT_TRUE(found) << csv.out.toStdString();
  }
  const TRun bad = RunCli(base + " --apparent maybe");
  EXPECT_EQ(bad.status, 2);
}

// ISO 8601 in the CSV is Gregorian: the new Moon of January 1000 is on the
// 9th in the program's (Julian) calendar of the text report, the 14th in
// ISO 8601's.
TEST_F(CliReport, CsvDatesBeforeTheReformAreGregorian) {
  const std::string args =
      "report moon-phases --lat 55 --lon 37 --utc 0 --start 01.01.1000 --end 31.01.1000 --delta-t 0" + Folder();
  const TRun csv = RunCli(args + " --format csv");
  ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
  EXPECT_TRUE(csv.out.contains(QRegularExpression(u"\\n1000-01-14T\\d\\d:\\d\\d:\\d\\d\\+00:00,new_moon,"_s)))
      << csv.out.toStdString();
  const TRun text = RunCli(args);
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_TRUE(text.out.contains(QRegularExpression(u"Новолуние +09\\.01\\.1000 "_s))) << text.out.toStdString();
}

// The Delta T typed on the command line runs the phase and rise/set
// searches.  A phase is found at one moment of TT, so its UT moves by the
// difference of the typed values; the Moon's rise and set against
// tests/data/reference/moonrise_delta_t.txt (ERFA and ELP82B with that
// Delta T).  The program folder's table says 69 s throughout.
// A number of the reference files, whatever the C library's locale.
double RefNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '+')) ++i;
  double v = 0;
  std::from_chars(text.data() + i, text.data() + text.size(), v);
  return v;
}

struct TCliDeltaTCase {
  const char* Name;
  const char* Args;    // the report, place and span
  double DeltaT;       // seconds, typed
  double ShiftFromZero;  // expected UT(0) - UT(DeltaT), seconds, for phases; NaN: compare with the reference
};
void PrintTo(const TCliDeltaTCase& c, std::ostream* os) { *os << c.Name; }

class CliTypedDeltaT : public CliReport, public ::testing::WithParamInterface<TCliDeltaTCase> {};

std::vector<QDateTime> CsvTimes(const QString& csv, int column) {
  std::vector<QDateTime> out;
  const QStringList rows = csv.split(u'\n', Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < rows.size(); ++i) {
    const QDateTime t = QDateTime::fromString(rows[i].section(u',', column, column), Qt::ISODate);
    if (t.isValid()) out.push_back(t);
  }
  return out;
}

TEST_P(CliTypedDeltaT, SearchesRunOnIt) {
  const TCliDeltaTCase& c = GetParam();
  const std::string elp = " --moon-theory elp82b --theory-folder elp82b=" NOCTURNIA_TEST_DATA "/theories/elp82b";
  const auto run = [&](double dt) {
    const TRun r = RunCli(std::string("report ") + c.Args + elp + " --format csv --delta-t " + std::to_string(dt) + Folder());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    return r.out;
  };
  if (!std::isnan(c.ShiftFromZero)) {
    const std::vector<QDateTime> zero = CsvTimes(run(0), 0), typed = CsvTimes(run(c.DeltaT), 0);
    ASSERT_EQ(zero.size(), typed.size());
    ASSERT_GE(zero.size(), 3u);
    for (std::size_t i = 0; i < zero.size(); ++i)
      EXPECT_NEAR(static_cast<double>(typed[i].secsTo(zero[i])), c.ShiftFromZero, 2.0) << i;
    return;
  }
  const QString out = run(c.DeltaT);
  int compared = 0;
  std::ifstream in(NOCTURNIA_TEST_DATA "/reference/moonrise_delta_t.txt");
  for (std::string line; std::getline(in, line);) {
    std::istringstream w(line);
    std::string tag, place, date, rise, set;
    double dt = 0, lat = 0, lon = 0, zone = 0;
    if (!(w >> tag >> dt >> place >> place >> lat >> lon >> zone >> date >> rise >> set) || tag != "DT" ||
        dt != c.DeltaT || date.rfind("2025-01-", 0) != 0)
      continue;
    for (const auto& [event, ref] : {std::pair{"rise", rise}, std::pair{"set", set}}) {
      if (ref == "-") continue;
      const QRegularExpression row(QString::fromStdString("^" + date + "," + event + ",([^,]+),"),
                                   QRegularExpression::MultilineOption);
      const QRegularExpressionMatch m = row.match(out);
      ASSERT_TRUE(m.hasMatch()) << date << " " << event;
      const QDateTime t = QDateTime::fromString(m.captured(1), Qt::ISODate);
      const double jd = static_cast<double>(t.toSecsSinceEpoch()) / 86400.0 + 2440587.5;
      // The printed time is cut to the second.
      EXPECT_NEAR((jd - RefNumber(ref)) * 86400.0, -0.5, 5.0) << date << " " << event;
      ++compared;
    }
  }
  EXPECT_GE(compared, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, CliTypedDeltaT,
    ::testing::Values(
        TCliDeltaTCase{"PhasesOf2100By100s", "moon-phases --lat 51.48 --lon 0 --utc 0 --start 01.01.2100 --end 31.01.2100",
                       100, 100},
        TCliDeltaTCase{"PhasesOf2100By1000s",
                       "moon-phases --lat 51.48 --lon 0 --utc 0 --start 01.01.2100 --end 31.01.2100", 1000, 1000},
        TCliDeltaTCase{"PhasesOf2025ByMinus300s",
                       "moon-phases --lat 51.48 --lon 0 --utc 0 --start 01.01.2025 --end 31.01.2025", -300, -300},
        TCliDeltaTCase{"MoonriseMoscowAt1000s",
                       "rise-set --object moon --lat 55.75 --lon 37.6166666667 --utc 3 --start 01.01.2025 --end 31.01.2025",
                       1000, std::nan("")},
        TCliDeltaTCase{"MoonriseMoscowAt3000s",
                       "rise-set --object moon --lat 55.75 --lon 37.6166666667 --utc 3 --start 01.01.2025 --end 31.01.2025",
                       3000, std::nan("")}),
    [](const ::testing::TestParamInfo<TCliDeltaTCase>& info) { return std::string(info.param.Name); });

}  // namespace
