// Helpers shared by the tests of the file-based theories: scratch folders,
// files written byte for byte, the error text kept clean between tests, and
// the optional VSOP2013 data.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "theories/theory_errors.h"

namespace theory_test {

inline std::string DataDir(const std::string& sub) {
  return std::string(NOCTURNIA_SOURCE_DIR) + "/tests/data/theories/" + sub;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TScratchDir {
 public:
  TScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nocturnia-theory-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path_ = made != nullptr ? made : pattern;
  }
  ~TScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // A file of the given bytes in any folder.
  static std::string WriteIn(const std::string& folder, const std::string& name, const std::string& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << bytes;
    return folder + "/" + name;
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out << bytes;
    return File(name);
  }

 private:
  std::string path_;
};

// Keeps ErrorText empty before and after a test and no dialog installed.
class TErrorTextGuard {
 public:
  TErrorTextGuard() {
    SetAskQuitOnErrorHandler(nullptr);
    ErrorText.clear();
    ResetQuitChosen();
  }
  ~TErrorTextGuard() {
    ErrorText.clear();
    ResetQuitChosen();
  }
};

inline const std::string kQuitQuestion = "\r\n\r\nВы хотите выйти из программы?";

// Text of a field right-aligned in `width` characters starting at 1-based
// column `position` of `line` (the line is widened as needed).
inline void PutField(std::string& line, int position, int width, const std::string& text) {
  const std::size_t end = static_cast<std::size_t>(position - 1 + width);
  if (line.size() < end) line.resize(end, ' ');
  const std::string field = text.size() >= static_cast<std::size_t>(width)
                                ? text.substr(0, static_cast<std::size_t>(width))
                                : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
  line.replace(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(width), field);
}

// Folder of the nine VSOP2013 coefficient files, from NOCTURNIA_VSOP2013_DATA.
// Files given only as ".dat.xz" are unpacked once into `cacheDir`.  Returns ""
// (and the reason) when the data cannot be had.
inline std::string Vsop2013DataFolder(const std::string& cacheDir, std::string& reason) {
  const char* env = std::getenv("NOCTURNIA_VSOP2013_DATA");
  if (env == nullptr || *env == '\0') {
    reason = "NOCTURNIA_VSOP2013_DATA is not set: the VSOP2013 coefficient files are needed";
    return {};
  }
  namespace fs = std::filesystem;
  const fs::path source(env);
  bool allPlain = true;
  for (int p = 1; p <= 9; ++p) {
    if (!fs::exists(source / ("VSOP2013p" + std::to_string(p) + ".dat"))) allPlain = false;
  }
  if (allPlain) return source.string();
  std::error_code ec;
  fs::create_directories(cacheDir, ec);
  for (int p = 1; p <= 9; ++p) {
    const std::string name = "VSOP2013p" + std::to_string(p) + ".dat";
    const fs::path target = fs::path(cacheDir) / name;
    if (fs::exists(target)) continue;
    const fs::path packed = source / (name + ".xz");
    if (!fs::exists(packed)) {
      reason = "neither " + name + " nor " + name + ".xz in " + source.string();
      return {};
    }
    const fs::path partial = fs::path(cacheDir) / (name + ".part");
    const std::string command = "xz -dc '" + packed.string() + "' > '" + partial.string() + "'";
    if (std::system(command.c_str()) != 0) {
      reason = "could not unpack " + packed.string() + " with xz";
      fs::remove(partial, ec);
      return {};
    }
    fs::rename(partial, target, ec);
    if (ec) {
      reason = "could not place " + target.string();
      return {};
    }
  }
  return cacheDir;
}

}  // namespace theory_test
