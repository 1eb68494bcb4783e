// The path of the Moon over one year (hourly samples, 8 785 of them) on the
// map at 1920 x 1080: computing it, and redrawing the map with it drawn
// once it is computed (markers only, and both layers anew).
#include <benchmark/benchmark.h>

#include "skymap/sky_path.h"
#include "support/map_fixture.h"

namespace {

using namespace bench_map;

// The equatorial map at zoom 1 on 1 January 2025, its centre on the equator.
void SetUpMap() {
  SetUpView(1, 2460676.5, 1);
  ViewB[1] = 0;
}

TPathRequest MoonYear() {
  TPathInput in;
  in.firstText = QStringLiteral("01.01.2025");
  in.lastText = QStringLiteral("01.01.2026");
  in.bodyName = QStringLiteral("Луна");
  in.dates = true;
  return ReadPathInput(in, UTC);
}

void BM_ComputeMoonYearPath(benchmark::State& state) {
  SetUpMap();
  const TPathRequest r = MoonYear();
  TSkyPath path;
  for (auto _ : state) {
    path.Set(r, UTC);
    path.Compute(AstroTr, GeoSch, GeoDolg, {});
  }
  state.counters["samples"] = static_cast<double>(path.Samples().size());
}
BENCHMARK(BM_ComputeMoonYearPath)->Unit(benchmark::kMillisecond);

// A redraw as dragging the map gives: a new view each time, so both layers
// and the path's projection are made anew.
void BM_RedrawWithMoonYearPathNewView(benchmark::State& state) {
  SetUpMap();
  MapPath().Set(MoonYear(), UTC);
  TrailOn = true;
  TScreen screen(true);
  screen.sky.Sphere();
  for (auto _ : state) {
    ViewA[1] += 0.1;
    screen.sky.Sphere();
  }
  TrailOn = false;
}
BENCHMARK(BM_RedrawWithMoonYearPathNewView)->Unit(benchmark::kMillisecond);

// A redraw with an unchanged view (a redraw of the markers, as the
// animation in the equatorial map gives): the path is drawn from its cached
// projected points.
void BM_RedrawWithMoonYearPathSameView(benchmark::State& state) {
  SetUpMap();
  MapPath().Set(MoonYear(), UTC);
  TrailOn = true;
  TScreen screen(true);
  screen.sky.Sphere();
  for (auto _ : state) screen.sky.Sphere();
  TrailOn = false;
}
BENCHMARK(BM_RedrawWithMoonYearPathSameView)->Unit(benchmark::kMillisecond);

// The horizontal map: the sky turns with every moment, so the path's
// horizon coordinates are made anew at each redraw.
void BM_RedrawWithMoonYearPathHorizontal(benchmark::State& state) {
  SetUpMap();
  CoordinateSystem = 2;
  ViewA[2] = 0;
  ViewB[2] = 20;
  MapPath().Set(MoonYear(), UTC);
  TrailOn = true;
  TScreen screen(true);
  screen.sky.Sphere();
  for (auto _ : state) {
    CurrentJD += 1.0 / 24;
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
  TrailOn = false;
}
BENCHMARK(BM_RedrawWithMoonYearPathHorizontal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_map::RunBenchmarks(argc, argv); }
