// The map at 1920 x 1080, zoom 3, with the shipped catalogues: a full
// redraw of both layers, a redraw with unchanged keys (markers only) and a
// full redraw of the horizontal map (every star through the horizon).
#include <benchmark/benchmark.h>

#include "skymap/sky_projection.h"
#include "support/map_fixture.h"

namespace {

using namespace bench_map;

void BM_FullRedrawEquatorial(benchmark::State& state) {
  SetUpView(1);
  TScreen screen;
  for (auto _ : state) {
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
  state.counters["stars"] = static_cast<double>(StarTable.size());
}
BENCHMARK(BM_FullRedrawEquatorial)->Unit(benchmark::kMillisecond);

void BM_MarkersOnlyEquatorial(benchmark::State& state) {
  SetUpView(1);
  TScreen screen;
  screen.sky.Sphere();
  for (auto _ : state) {
    CurrentJD += 1.0 / 24;  // a time step: the layers stay, the bodies move
    screen.sky.Sphere();
  }
}
BENCHMARK(BM_MarkersOnlyEquatorial)->Unit(benchmark::kMillisecond);

// A jump of the moment by a year on the equatorial map: the stars move
// (precession), so both layers are drawn with the star table carried anew.
void BM_NewYearEquatorial(benchmark::State& state) {
  SetUpView(1);
  TScreen screen;
  screen.sky.Sphere();
  for (auto _ : state) {
    CurrentJD += 365.25;
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
}
BENCHMARK(BM_NewYearEquatorial)->Unit(benchmark::kMillisecond);

void BM_FullRedrawHorizontal(benchmark::State& state) {
  SetUpView(2);
  TScreen screen;
  for (auto _ : state) {
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
}
BENCHMARK(BM_FullRedrawHorizontal)->Unit(benchmark::kMillisecond);

// The projection of one point, for scale.
void BM_ProjectSphere(benchmark::State& state) {
  const TSphereView view(123.4, 11.25, 0, 1620, kW, kH);
  double lambda = 0;
  for (auto _ : state) {
    lambda += 0.37;
    if (lambda > 360) lambda -= 360;
    benchmark::DoNotOptimize(view.Project(lambda, 23.5, true));
  }
}
BENCHMARK(BM_ProjectSphere);

}  // namespace

int main(int argc, char** argv) { return bench_map::RunBenchmarks(argc, argv); }
