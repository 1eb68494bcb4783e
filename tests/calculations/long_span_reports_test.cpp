// Every report that steps over a span asks, after its first five seconds,
// whether to go on when the whole would take long: a span of thousands of
// years ends with the stop lines instead of running for hours.
#include <gtest/gtest.h>

#include <functional>

#include "calc_test_support.h"
#include "calculations/configurations_report.h"
#include "calculations/declination_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/perihelion_report.h"
#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"

using namespace Qt::StringLiterals;

namespace {

// Moscow, 01.01.2000 to 31.12.4999: three thousand years.
TCalcInput LongSpan() {
  return MoscowInput(u"01.01.2000"_s, u"00:00:00"_s, u"31.12.4999"_s, u"23:59:59"_s);
}

TEST(LongSpanReports, EveryEventReportStopsAtThePause) {
  const TFixedDeltaT deltaT;
  struct TCase {
    const char* name;
    std::function<QStringList(const TReportSink&)> build;
  };
  const TCase cases[] = {
      {"rise-set",
       [](const TReportSink& sink) {
         TRiseSetReportInput r;
         r.Input = LongSpan();
         EXPECT_TRUE(ResolveReportObject(u"Солнце"_s, {}, r.Object));
         return BuildRiseSetReport(r, sink);
       }},
      {"moon-phases",
       [](const TReportSink& sink) {
         TMoonPhasesReportInput r;
         r.Input = LongSpan();
         r.Phases = 15;
         return BuildMoonPhasesReport(r, sink);
       }},
      {"declination",
       [](const TReportSink& sink) {
         TDeclinationReportInput r;
         r.Input = LongSpan();
         r.Body = obMoon;
         return BuildDeclinationReport(r, sink);
       }},
      {"perihelion",
       [](const TReportSink& sink) {
         TPerihelionReportInput r;
         r.Input = LongSpan();
         r.Res.Name = u"Марс"_s;
         return BuildPerihelionReport(r, sink);
       }},
      {"configurations",
       [](const TReportSink& sink) {
         TConfigurationsReportInput r;
         r.Input = LongSpan();
         return BuildConfigurationsReport(r, sink);
       }},
  };
  for (const TCase& c : cases) {
    for (const int answer : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + (answer == 1 ? " stopped by the user" : " stopped automatically"));
      double now = 0;
      int asked = 0;
      double estimate = 0;
      TReportSink sink;
      sink.Seconds = [&] { return now += 1; };  // one second per step
      sink.Pause = [&](double seconds) {
        ++asked;
        estimate = seconds;
        return answer;
      };
      const QStringList lines = c.build(sink);
      EXPECT_EQ(asked, 1);
      // Three thousand years at a second per step: far beyond a working day.
      EXPECT_GT(estimate, 1e5);
      const QString reason = answer == 1 ? u"Вычисления прекращены пользователем."_s
                                         : u"Вычисления прекращены автоматически."_s;
      ASSERT_TRUE(lines.contains(reason));
      EXPECT_LT(lines.size(), 200);
    }
  }
}

TEST(LongSpanReports, GoingOnAsksOnce) {
  // A year of Moon phases with the clock running fast: the answer "go on"
  // lets the report finish, with all 49 or so phases and no stop lines.
  const TFixedDeltaT deltaT;
  TMoonPhasesReportInput r;
  r.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"23:59:59"_s);
  r.Phases = 15;
  double now = 0;
  int asked = 0;
  TReportSink sink;
  sink.Seconds = [&] { return now += 1; };
  sink.Pause = [&](double) {
    ++asked;
    return 0;
  };
  const QStringList lines = BuildMoonPhasesReport(r, sink);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(lines, BuildMoonPhasesReport(r));
}

}  // namespace
