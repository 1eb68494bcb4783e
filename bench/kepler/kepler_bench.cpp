// The Kepler workshop's animation at 1920 x 1080: one 30 ms tick of each
// law (erase where the moving elements were, advance, draw them again), and
// for comparison the full redraw that a change of the law or a track bar
// costs.  The first law runs with every moving element switched on.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "calculators/kepler_animation.h"

namespace {

const QSize kSurface(1920, 1080);

void SetUp(TKeplerAnimation& a, TKeplerLaw law, TThirdLawMode mode = tmGeneral) {
  a.SetLaw(law);
  a.SetElements(15, 0.45);
  TKeplerOptions& o = a.Options();
  o.Circle = o.Axes = o.Perihelion = o.Aphelion = true;
  o.RadiusVector = o.MRadius = o.ERadius = true;
  o.Labels.fill(true);
  o.Formulas.fill(true);
  o.Sun2 = true;
  o.Formulas3 = true;
  o.Mode = mode;
  a.Restart(kSurface);
}

void BM_Tick(benchmark::State& state, TKeplerLaw law, TThirdLawMode mode) {
  TKeplerAnimation a;
  SetUp(a, law, mode);
  qint64 pixels = 0;
  for (auto _ : state) {
    a.Tick();
    const QRegion dirty = a.TakeDirty();
    for (const QRect& r : dirty) pixels += qint64(r.width()) * r.height();
    benchmark::DoNotOptimize(a.Frame().constBits());
  }
  // Pixels copied to the screen per tick.
  state.counters["pixels"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
}

void BM_FirstLawTick(benchmark::State& s) { BM_Tick(s, klFirst, tmGeneral); }
void BM_SecondLawTick(benchmark::State& s) { BM_Tick(s, klSecond, tmGeneral); }
void BM_ThirdLawTickGeneral(benchmark::State& s) { BM_Tick(s, klThird, tmGeneral); }
void BM_ThirdLawTickSatellite(benchmark::State& s) { BM_Tick(s, klThird, tmStarPlanetSatellite); }

void BM_FullRedraw(benchmark::State& state) {
  TKeplerAnimation a;
  SetUp(a, klFirst);
  for (auto _ : state) {
    a.Restart(kSurface);
    benchmark::DoNotOptimize(a.Frame().constBits());
  }
}

BENCHMARK(BM_FirstLawTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecondLawTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirdLawTickGeneral)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirdLawTickSatellite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Texts need the font database, which needs an application object.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
