// Runs pairs of benchmarks "<case>/nocturnia" and "<case>/<peer>" and, after
// the usual table, prints for each case the peer's time over ours with the
// minimum, median and maximum over the repetitions (--benchmark_repetitions;
// with --benchmark_enable_random_interleaving the two are run in turns), and
// our seconds a term when the benchmark counts its terms ("per_term").
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Collects timings while the benchmarks run and compares them only at the end. ReportRuns files
// each usable run in m_cases under its case name, and Finalize, which the library calls after the
// last benchmark, turns those lists into the summary rows. RunWithRatios installs the reporter, so
// benchmarks must be registered before it is called.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // With repetitions the library also reports aggregates such as the mean; counted as samples,
      // they would distort the minimum, median and maximum.
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      const std::string name = r.run_name.function_name;
      // Split at the last slash: "Elp82b/libnova" gives case "Elp82b" and peer "libnova".
      const auto slash = name.rfind('/');
      if (slash == std::string::npos) continue;
      TCase& c = m_cases[name.substr(0, slash)];
      const std::string who = name.substr(slash + 1);
      // The accumulated time covers all iterations of the run.
      const double seconds = r.real_accumulated_time / static_cast<double>(r.iterations);
      if (who == "nocturnia") {
        c.ours.push_back(seconds);
        const auto it = r.counters.find("per_term");
        if (it != r.counters.end()) c.perTerm.push_back(it->second.value);
      } else {
        // One peer a case: other names would share this list, and the last one seen would label
        // the row.
        c.peer = who;
        c.theirs.push_back(seconds);
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-26s %-10s %26s %26s %22s\n", "case", "peer", "ours us (min/med/max)",
                "peer us (min/med/max)", "ratio peer/ours");
    for (auto& [name, c] : m_cases) {
      // Repetitions are paired by index; a case with only one side gets no row.
      const std::size_t n = std::min(c.ours.size(), c.theirs.size());
      if (n == 0) continue;
      std::vector<double> ratio;
      for (std::size_t i = 0; i < n; ++i) ratio.push_back(c.theirs[i] / c.ours[i]);
      // Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; for
      // four values the median shown is the third.
      const auto stats = [](std::vector<double> v, double scale) {
        std::sort(v.begin(), v.end());
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.3g/%.3g/%.3g", v.front() * scale, v[v.size() / 2] * scale,
                      v.back() * scale);
        return std::string(buf);
      };
      std::printf("%-26s %-10s %26s %26s %22s\n", name.c_str(), c.peer.c_str(), stats(c.ours, 1e6).c_str(),
                  stats(c.theirs, 1e6).c_str(), stats(ratio, 1.0).c_str());
      if (!c.perTerm.empty()) std::printf("%-26s ours ns a term (min/med/max) %s\n", "", stats(c.perTerm, 1e9).c_str());
    }
  }

 private:
  struct TCase {
    std::string peer;
    std::vector<double> ours, theirs, perTerm;
  };
  // Ordered by key, so rows come out sorted by case name.
  std::map<std::string, TCase> m_cases;
};

inline int RunWithRatios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
