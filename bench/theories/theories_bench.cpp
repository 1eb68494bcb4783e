// The Montenbruck–Pfleger series and ComputeObjectCoordinates, per call.
#include <benchmark/benchmark.h>

#include "theories/mp/moon_position.h"
#include "theories/mp/planet_position.h"
#include "theories/mp/sun_position.h"
#include "theories/service/compute_object_coordinates.h"

namespace {

// Moments spread over a century so that no call repeats the previous one.
double Moment(int64_t i) { return -0.5 + static_cast<double>(i % 1000) * 0.001; }

void BM_PlanetPosition(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PlanetPosition(n, Moment(i++)));
}
BENCHMARK(BM_PlanetPosition)->DenseRange(1, 9);

void BM_SunPosition(benchmark::State& state) {
  int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SunPosition(Moment(i++)));
}
BENCHMARK(BM_SunPosition);

void BM_MoonPosition(benchmark::State& state) {
  int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(MoonPosition(Moment(i++)));
}
BENCHMARK(BM_MoonPosition);

// Light time, nutation, a fixed equinox (so precession runs) and parallax.
void BM_ComputeObjectCoordinates(benchmark::State& state) {
  TAstroTr o;
  o.Equinox = "1950";
  const TBody body = static_cast<TBody>(state.range(0));
  int64_t i = 0;
  TVector3 helio, geo, horizon;
  for (auto _ : state) {
    const double jd = 2451545.0 + 36525.0 * Moment(i++);
    ComputeObjectCoordinates(o, body, 0.78, 0.5, 64.0, jd, jd, helio, geo, horizon);
    benchmark::DoNotOptimize(horizon);
  }
}
BENCHMARK(BM_ComputeObjectCoordinates)->Arg(obMars)->Arg(obMoon);

}  // namespace
