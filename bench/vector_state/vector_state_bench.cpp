// The same computations timed in four states of one process, run in this
// order:
//   plain    no application object yet (as nocturnia-cli runs);
//   gui      after an offscreen QGuiApplication is created;
//   redrawn  after full redraws of the equatorial and horizontal maps;
//   dirty    with the upper halves of the vector registers left in use just
//            before each benchmark, as code using AVX without VZEROUPPER
//            leaves them (Qt's AVX2 span fill does: QImage::fill, solid
//            lines and rectangles).
// Each result carries `upper_dirty`: the processor's XINUSE record when the
// timed loop starts (1 in use, 0 clean, -1 unknown).  Our non-VEX SSE
// arithmetic slows down several times while it is 1, so a figure of a later
// state far above the plain one means a hot path lost its guard.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>
#include <numbers>
#include <string>

#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"
#include "common/list_files.h"
#include "core/delta_t.h"
#include "core/sidereal_time.h"
#include "core/vector_state.h"
#include "skymap/sky_map.h"
#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"
#include "support/map_fixture.h"
#include "theories/events/body_daily_events.h"
#include "theories/service/compute_object_coordinates.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

bool gDirty = false;  // the dirty state: dirty the registers before each benchmark

void EnterState() {
  if (gDirty) DirtyUpperVectorState();
}

void MarkState(benchmark::State& state, int inUse) { state.counters["upper_dirty"] = inUse; }

// ---- the map -----------------------------------------------------------

using namespace bench_map;

void FullRedraw(benchmark::State& state, int system) {
  SetUpView(system);
  TScreen screen;
  EnterState();
  MarkState(state, UpperVectorStateInUse());
  for (auto _ : state) {
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
}

// ---- our arithmetic ------------------------------------------------------

// The price of the guard itself, paid at every entry.
void ClearUpperVectorStateCost(benchmark::State& state) {
  MarkState(state, UpperVectorStateInUse());
  for (auto _ : state) ClearUpperVectorState();
}

void ProjectSphere(benchmark::State& state) {
  EnterState();
  const TSphereView view(123.4, 11.25, 0, 1620, kW, kH);
  MarkState(state, UpperVectorStateInUse());
  double lambda = 0;
  for (auto _ : state) {
    lambda += 0.37;
    if (lambda > 360) lambda -= 360;
    benchmark::DoNotOptimize(view.Project(lambda, 23.5, true));
  }
}

// One theory evaluation through the service, as the map's markers and the
// coordinate reports call it: the Moon, Montenbruck–Pfleger.
void MoonPosition(benchmark::State& state) {
  const TAstroTr options;
  double jd = 2460676.5;
  EnterState();
  MarkState(state, UpperVectorStateInUse());
  for (auto _ : state) {
    jd += 0.37;
    TVector3 helio, geo, horizon;
    ComputeObjectCoordinates(options, obMoon, 55.75 * kDeg, 37.62 * kDeg, 69, jd, jd, helio, geo, horizon);
    benchmark::DoNotOptimize(horizon);
  }
}

// One step of an event search: a local day of the Moon's rising, transit and
// setting at Moscow.
void MoonDailyEvents(benchmark::State& state) {
  const TAstroTr options;
  int day = 0;
  EnterState();
  MarkState(state, UpperVectorStateInUse());
  for (auto _ : state) {
    const double jd0 = 2460676.5 + (day++ % 365) - 3.0 / 24.0;
    benchmark::DoNotOptimize(DailyEventsOfBody(options, obMoon, 0, 0, 55.75 * kDeg, 37.62 * kDeg, jd0));
  }
}

TRiseSetReportInput MoonYearInput() {
  TRiseSetReportInput in;
  in.Input.Longitude = (37 + 37.0 / 60) * kDeg;
  in.Input.Latitude = 55.75 * kDeg;
  in.Input.TimeZone = 3;
  in.Input.StartDate = 2460676.5;  // 2025
  in.Input.EndDate = in.Input.StartDate + 364;
  in.Input.StartJD = in.Input.StartDate - 0.125;
  in.Input.EndJD = in.Input.EndDate - 0.125;
  ResolveReportObject(QStringLiteral("Луна"), {}, in.Object);
  return in;
}

// The report as nocturnia-cli builds it: no sink.
void RiseSetReportMoonYear(benchmark::State& state) {
  const TRiseSetReportInput in = MoonYearInput();
  EnterState();
  MarkState(state, UpperVectorStateInUse());
  for (auto _ : state) benchmark::DoNotOptimize(BuildRiseSetReport(in));
}

// The report as the Calculations window builds it: each line handed to the
// window, the event loop run after each day.  In the dirty state the window's
// part leaves the registers dirty after every line.
void RiseSetReportMoonYearWindow(benchmark::State& state) {
  const TRiseSetReportInput in = MoonYearInput();
  QStringList shown;
  TReportSink sink;
  sink.Line = [&](const QString& line) {
    shown << line;
    if (gDirty) DirtyUpperVectorState();
  };
  sink.ProcessEvents = [] { QCoreApplication::processEvents(); };
  EnterState();
  MarkState(state, UpperVectorStateInUse());
  for (auto _ : state) {
    shown.clear();
    benchmark::DoNotOptimize(BuildRiseSetReport(in, sink));
  }
}

void Register(const std::string& phase, bool withGui) {
  benchmark::RegisterBenchmark((phase + "/ClearUpperVectorState").c_str(), ClearUpperVectorStateCost);
  benchmark::RegisterBenchmark((phase + "/ProjectSphere").c_str(), ProjectSphere);
  benchmark::RegisterBenchmark((phase + "/MoonPosition").c_str(), MoonPosition)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((phase + "/MoonDailyEvents").c_str(), MoonDailyEvents)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((phase + "/RiseSetReportMoonYear").c_str(), RiseSetReportMoonYear)
      ->Unit(benchmark::kMillisecond);
  if (!withGui) return;
  benchmark::RegisterBenchmark((phase + "/RiseSetReportMoonYearWindow").c_str(), RiseSetReportMoonYearWindow)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((phase + "/FullRedrawEquatorial").c_str(), FullRedraw, 1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((phase + "/FullRedrawHorizontal").c_str(), FullRedraw, 2)
      ->Unit(benchmark::kMillisecond);
}

// Runs the benchmarks of one state; --benchmark_filter applies to the names
// without the state prefix.
// One reporter for all states: the library's own default one does not
// survive a second run.
void RunPhase(const std::string& phase, const std::string& filter) {
  static benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
  const std::string rest = filter.empty() || filter == "." || filter == "all" ? ".*" : ".*(" + filter + ").*";
  benchmark::RunSpecifiedBenchmarks(&reporter, "^" + phase + "/" + rest);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string filter = benchmark::GetBenchmarkFilter();
  for (const char* phase : {"plain", "gui", "redrawn", "dirty"}) Register(phase, std::string(phase) != "plain");
  LoadShippedCatalogues();  // plain file reading: QtCore needs no application
  RunPhase("plain", filter);

  qputenv("QT_QPA_PLATFORM", "offscreen");
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  RunPhase("gui", filter);

  for (int system : {1, 2}) {
    SetUpView(system);
    TScreen screen;
    screen.sky.Sphere();
  }
  RunPhase("redrawn", filter);

  gDirty = true;
  RunPhase("dirty", filter);
  benchmark::Shutdown();
  return 0;
}
