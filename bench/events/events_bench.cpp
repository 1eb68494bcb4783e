// The searches as the reports call them: one day of rise, transit and set,
// and a century of Moon phases, with the default theories.
#include <benchmark/benchmark.h>

#include <numbers>

#include "theories/events/body_daily_events.h"
#include "theories/events/moon_phase_search.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// One local day at Moscow per iteration, stepping through the year so that
// every kind of day is met.
void DailyEventsOfADay(benchmark::State& state, TBody body) {
  const TAstroTr options;  // tpMP, tmMP
  int day = 0;
  for (auto _ : state) {
    const double jd0 = 2451544.5 + (day++ % 365) - 3.0 / 24.0;
    benchmark::DoNotOptimize(DailyEventsOfBody(options, body, 0, 0, 55.75 * kDeg, 37.62 * kDeg, jd0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(DailyEventsOfADay, Sun, obSun)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DailyEventsOfADay, Moon, obMoon)->Unit(benchmark::kMicrosecond);

// The Moon-phases report over 2000-2099: every phase in turn, each found
// moment the next guess.
void MoonPhasesOfACentury(benchmark::State& state) {
  int phases = 0;
  for (auto _ : state) {
    double guess = 2451544.5 - 35.0;
    const double end = 2451544.5 + 36525.0;
    int phase = kNewMoon;
    while (guess <= end) {
      const TMoonPhase p = FindMoonPhase(tmMP, phase, guess);
      benchmark::DoNotOptimize(p.EclipseLabel);
      guess = p.Jd;
      phase = NextPhase(phase);
      ++phases;
    }
  }
  state.SetItemsProcessed(phases);
}
BENCHMARK(MoonPhasesOfACentury)->Unit(benchmark::kMillisecond);

}  // namespace
