// VSOP87: loading the 50 files into memory, one evaluation per version for
// the Earth and Jupiter in the slow mode (file read each time) and the fast
// mode (indexed table), and the memory the table takes.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "theories/vsop87/vsop87.h"

namespace {

void BM_Vsop87LoadAll(benchmark::State& state) {
  ErrorText.clear();
  Vsop87Folder = BenchDataDir("vsop87");
  for (auto _ : state) {
    Vsop87LoadAll(nullptr);
    benchmark::DoNotOptimize(Vsop87TermCount());
  }
  state.counters["terms"] = static_cast<double>(Vsop87TermCount());
  state.counters["table_MB"] = static_cast<double>(Vsop87MemoryBytes()) / 1.0e6;
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
  Vsop87Clear();
}
BENCHMARK(BM_Vsop87LoadAll)->Unit(benchmark::kMillisecond);

// Arguments: version letter (0 = elements), body index, fast mode.
void BM_Vsop87Compute(benchmark::State& state) {
  ErrorText.clear();
  const char letter = static_cast<char>(state.range(0));
  const int body = static_cast<int>(state.range(1));
  const bool fast = state.range(2) != 0;
  Vsop87Folder = BenchDataDir("vsop87");
  if (fast) Vsop87LoadAll(nullptr); else Vsop87Clear();
  double jd = 2460000.5, eq = 0;
  for (auto _ : state) {
    TVector3 r = Vsop87Compute(letter, body, jd, eq);
    benchmark::DoNotOptimize(r);
    jd += 0.001;
  }
  state.SetLabel(std::string(1, letter == ' ' ? '0' : letter) + (body == 3 ? " Earth" : " Jupiter") +
                 (fast ? " fast" : " slow"));
  // Seconds a term (the display's prefix: n = ns).
  if (fast)
    state.counters["per_term"] = benchmark::Counter(static_cast<double>(Vsop87BodyTermCount(letter, body)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
  Vsop87Clear();
}
BENCHMARK(BM_Vsop87Compute)
    ->ArgsProduct({{' ', 'A', 'B', 'C', 'D', 'E'}, {3, 5}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
