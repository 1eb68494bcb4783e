// Helpers shared by the fuzz targets: a private scratch folder for readers
// that take a file name, and the reset of the theories' pending error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string>
#include <unistd.h>

namespace fuzz {

// A folder of this process, made once and removed with everything in it when
// the process exits (libFuzzer and the replay both end through exit()).
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                          "/nocturnia-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  static const bool removed_at_exit = [] {
    return std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }) == 0;
  }();
  (void)removed_at_exit;
  return folder;
}

inline void WriteFile(const std::string& path, const void* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

// The input split into a selector byte and the rest.
struct TInput {
  std::uint8_t Selector = 0;
  const std::uint8_t* Data = nullptr;
  std::size_t Size = 0;
  TInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) {
      Selector = data[0];
      Data = data + 1;
      Size = size - 1;
    }
  }
};

}  // namespace fuzz
