// ELP82B: loading the 36 files into memory and one evaluation in each mode.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "theories/elp82b/elp82b.h"

namespace {

void BM_Elp82bLoadAll(benchmark::State& state) {
  ErrorText.clear();
  Elp82bFolder = BenchDataDir("elp82b");
  for (auto _ : state) {
    Elp82bLoadAll(nullptr);
    benchmark::DoNotOptimize(Elp82bTermCount());
  }
  state.counters["terms"] = static_cast<double>(Elp82bTermCount());
  state.counters["table_MB"] = static_cast<double>(Elp82bMemoryBytes()) / 1.0e6;
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
  Elp82bClear();
}
BENCHMARK(BM_Elp82bLoadAll)->Unit(benchmark::kMillisecond);

// Argument: fast mode.
void BM_Elp82bCompute(benchmark::State& state) {
  ErrorText.clear();
  const bool fast = state.range(0) != 0;
  Elp82bFolder = BenchDataDir("elp82b");
  if (fast) Elp82bLoadAll(nullptr); else Elp82bClear();
  double jd = 2460000.5, eq = 0;
  for (auto _ : state) {
    TVector3 r = Elp82bCompute(jd, true, eq);
    benchmark::DoNotOptimize(r);
    jd += 0.001;
  }
  state.SetLabel(fast ? "fast" : "slow");
  // Seconds a term (the display's prefix: n = ns).
  if (fast)
    state.counters["per_term"] = benchmark::Counter(static_cast<double>(Elp82bTermCount()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
  Elp82bClear();
}
BENCHMARK(BM_Elp82bCompute)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
