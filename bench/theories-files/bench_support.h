// Data folders of the benchmarks: the check data kept with the tests.
#pragma once

#include <string>

inline std::string BenchDataDir(const std::string& sub) {
  return std::string(NOCTURNIA_SOURCE_DIR) + "/tests/data/theories/" + sub;
}
