// VSOP2013 with the published files (NOCTURNIA_VSOP2013_DATA): loading all
// nine into memory, one evaluation of the Earth-Moon barycentre and of
// Jupiter in the fast mode, and the memory the table takes.
#include <benchmark/benchmark.h>

#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop2013/vsop2013.h"

namespace {

std::string DataFolder(std::string& reason) {
  static std::string why;
  static const std::string folder = theory_test::Vsop2013DataFolder(NOCTURNIA_BENCH_CACHE, why);
  reason = why;
  return folder;
}

// Argument: 1 parsing on worker threads, 0 on the calling thread alone.
void BM_Vsop2013LoadAll(benchmark::State& state) {
  VsopParallelLoading = state.range(0) != 0;
  std::string reason;
  Vsop2013Folder = DataFolder(reason);
  if (Vsop2013Folder.empty()) {
    state.SkipWithError(reason.c_str());
    return;
  }
  ErrorText.clear();
  for (auto _ : state) {
    Vsop2013LoadAll(nullptr);
    benchmark::DoNotOptimize(Vsop2013TermCount());
  }
  state.counters["terms"] = static_cast<double>(Vsop2013TermCount());
  state.counters["table_MB"] = static_cast<double>(Vsop2013MemoryBytes()) / 1.0e6;
  state.SetLabel(VsopParallelLoading ? "worker threads" : "one thread");
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
  Vsop2013Clear();
  VsopParallelLoading = true;
}
BENCHMARK(BM_Vsop2013LoadAll)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Argument: planet (3 Earth-Moon barycentre, 5 Jupiter).
void BM_Vsop2013Compute(benchmark::State& state) {
  std::string reason;
  Vsop2013Folder = DataFolder(reason);
  if (Vsop2013Folder.empty()) {
    state.SkipWithError(reason.c_str());
    return;
  }
  ErrorText.clear();
  if (!Vsop2013InMemory) Vsop2013LoadAll(nullptr);
  const int planet = static_cast<int>(state.range(0));
  double jd = 2460000.5, eq = 0;
  for (auto _ : state) {
    TVector3 r = Vsop2013Compute(planet, jd, eq);
    benchmark::DoNotOptimize(r);
    jd += 0.001;
  }
  state.SetLabel(planet == 3 ? "EMB fast" : "Jupiter fast");
  // Seconds a term (the display's prefix: n = ns).
  state.counters["per_term"] = benchmark::Counter(static_cast<double>(Vsop2013PlanetTermCount(planet)),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
}
BENCHMARK(BM_Vsop2013Compute)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
