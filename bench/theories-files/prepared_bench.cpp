// The fast-mode load from the prepared tables kept beside the files, for
// VSOP87 (the check data, copied into the build folder so that nothing is
// written into the sources) and VSOP2013 (the published files).  The first
// load of each run parses the text and writes the table; the measured loads
// read the table.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "theories/coefficient_files/table_cache.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop2013/vsop2013.h"
#include "theories/vsop87/vsop87.h"

namespace {

std::string PreparedVsop87Folder() {
  namespace fs = std::filesystem;
  const fs::path to = fs::path(NOCTURNIA_BENCH_CACHE).parent_path() / "vsop87-prepared";
  std::error_code ec;
  fs::create_directories(to, ec);
  for (const auto& e : fs::directory_iterator(BenchDataDir("vsop87"), ec))
    if (!fs::exists(to / e.path().filename())) fs::copy_file(e.path(), to / e.path().filename(), ec);
  return to.string();
}

void BM_Vsop87LoadAllPrepared(benchmark::State& state) {
  ErrorText.clear();
  PreparedTablesEnabled = true;
  Vsop87Folder = PreparedVsop87Folder();
  Vsop87LoadAll(nullptr);  // writes the table if it is not there yet
  for (auto _ : state) {
    Vsop87LoadAll(nullptr);
    benchmark::DoNotOptimize(Vsop87TermCount());
  }
  state.counters["terms"] = static_cast<double>(Vsop87TermCount());
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
  Vsop87Clear();
  PreparedTablesEnabled = false;
}
BENCHMARK(BM_Vsop87LoadAllPrepared)->Unit(benchmark::kMillisecond);

void BM_Vsop2013LoadAllPrepared(benchmark::State& state) {
  std::string reason;
  Vsop2013Folder = theory_test::Vsop2013DataFolder(NOCTURNIA_BENCH_CACHE, reason);
  if (Vsop2013Folder.empty()) {
    state.SkipWithError(reason.c_str());
    return;
  }
  ErrorText.clear();
  PreparedTablesEnabled = true;
  Vsop2013LoadAll(nullptr);
  for (auto _ : state) {
    Vsop2013LoadAll(nullptr);
    benchmark::DoNotOptimize(Vsop2013TermCount());
  }
  state.counters["terms"] = static_cast<double>(Vsop2013TermCount());
  if (!ErrorText.empty()) state.SkipWithError(ErrorText.c_str());
  Vsop2013Clear();
  PreparedTablesEnabled = false;
}
BENCHMARK(BM_Vsop2013LoadAllPrepared)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
