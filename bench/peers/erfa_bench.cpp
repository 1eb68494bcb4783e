// Our built-in planetary series (Montenbruck-Pfleger) against ERFA's
// eraPlan94 (Simon et al. 1994, a shorter series) in the same process, for
// every planet eraPlan94 has.  The summary after the table is ERFA's time
// over ours (below 1: ours is slower).  Run with --benchmark_repetitions=N
// --benchmark_enable_random_interleaving=true for interleaved runs.
#include <benchmark/benchmark.h>
#include <erfa.h>

#include <string>

#include "ratio_reporter.h"
#include "theories/mp/planet_position.h"

namespace {

// Moments spread over a century (Julian centuries from J2000).
double Moment(std::int64_t i) { return -0.5 + static_cast<double>(i % 1000) * 0.001; }

void Ours(benchmark::State& state, int planet) {
  std::int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PlanetPosition(planet, Moment(i++)));
}

void Erfa(benchmark::State& state, int planet) {
  std::int64_t i = 0;
  double pv[2][3];
  for (auto _ : state) {
    benchmark::DoNotOptimize(eraPlan94(2451545.0, Moment(i++) * 36525.0, planet, pv));
    benchmark::DoNotOptimize(pv);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* names[9] = {"Mercury", "Venus", "EMB", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
  for (int p = 1; p <= 8; ++p) {
    if (p == 3) continue;  // eraPlan94's 3 is the Earth-Moon barycentre, ours the Earth from the Sun's series
    const std::string name = std::string("Mp") + names[p - 1];
    benchmark::RegisterBenchmark((name + "/nocturnia").c_str(), [p](benchmark::State& s) { Ours(s, p); });
    benchmark::RegisterBenchmark((name + "/erfa").c_str(), [p](benchmark::State& s) { Erfa(s, p); });
  }
  return RunWithRatios(argc, argv);
}
