// Our file-based series against libnova's in the same process: VSOP87 of the
// Earth and of Mars (heliocentric ecliptic longitude, latitude, radius; our
// VSOP87B in the fast mode) and the Moon by ELP 2000-82B (libnova's full
// series, precision 0, against ours in the fast mode).  The check data of the
// tests gives our tables.  The summary after the table is libnova's time over
// ours.  Run with --benchmark_repetitions=N
// --benchmark_enable_random_interleaving=true for interleaved runs.
#include <benchmark/benchmark.h>
#include <libnova/earth.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>

#include "bench_support.h"
#include "ratio_reporter.h"
#include "theories/elp82b/elp82b.h"
#include "theories/coefficient_files/series_kernels.h"
#include "theories/vsop87/vsop87.h"

namespace {

// Moments spread over two centuries so that no call repeats the previous one.
double Moment(std::int64_t i) { return 2451545.0 + static_cast<double>(i % 1000) * 73.05; }

void LoadTables() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  Vsop87Folder = BenchDataDir("vsop87");
  Vsop87LoadAll(nullptr);
  Elp82bFolder = BenchDataDir("elp82b");
  Elp82bLoadAll(nullptr);
}

void PerTerm(benchmark::State& state, std::size_t terms) {
  state.counters["per_term"] = benchmark::Counter(static_cast<double>(terms),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void OursVsop87(benchmark::State& state, int body) {
  LoadTables();
  std::int64_t i = 0;
  double eq = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Vsop87Compute('B', body, Moment(i++), eq));
  PerTerm(state, Vsop87BodyTermCount('B', body));
  state.SetLabel(SeriesKernelLevelName(SeriesKernelLevel()));
}

template <void (*F)(double, ln_helio_posn*)>
void LibnovaHelio(benchmark::State& state) {
  std::int64_t i = 0;
  ln_helio_posn p{};
  for (auto _ : state) {
    F(Moment(i++), &p);
    benchmark::DoNotOptimize(p);
  }
}

void OursElp82b(benchmark::State& state) {
  LoadTables();
  std::int64_t i = 0;
  double eq = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Elp82bCompute(Moment(i++), false, eq));
  PerTerm(state, Elp82bTermCount());
  state.SetLabel(SeriesKernelLevelName(SeriesKernelLevel()));
}

void LibnovaElp82b(benchmark::State& state) {
  std::int64_t i = 0;
  ln_rect_posn p{};
  for (auto _ : state) {
    ln_get_lunar_geo_posn(Moment(i++), &p, 0.0);
    benchmark::DoNotOptimize(p);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Vsop87BEarth/nocturnia", [](benchmark::State& s) { OursVsop87(s, 3); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Vsop87BEarth/libnova", LibnovaHelio<ln_get_earth_helio_coords>)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Vsop87BMars/nocturnia", [](benchmark::State& s) { OursVsop87(s, 4); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Vsop87BMars/libnova", LibnovaHelio<ln_get_mars_helio_coords>)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Elp82b/nocturnia", OursElp82b)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Elp82b/libnova", LibnovaElp82b)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv);
}
