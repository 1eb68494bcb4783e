// Helpers shared by the fuzz targets: a private scratch folder for readers
// that take a file name, and the reset of the theories' pending error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz {

inline std::string& ScratchFolderName() {
  static std::string name;
  return name;
}

inline void RemoveScratchFolder() {
  std::error_code ec;
  if (!ScratchFolderName().empty()) std::filesystem::remove_all(ScratchFolderName(), ec);
}

// A folder of this process in the temporary folder, made once and removed
// with everything in it when the process ends normally (libFuzzer's end of a
// run and the replay program both end through exit()).
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                          "/nocturnia-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    ScratchFolderName() = pattern;
    std::atexit(RemoveScratchFolder);
    return pattern;
  }();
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
