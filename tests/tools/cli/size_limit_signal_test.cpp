// Both programs under a file-size limit: a write beyond it fails (and is
// reported by the writer) instead of the signal killing the program with
// the file half written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The shell's status of a command run under "ulimit -f 4" (4 blocks: 2 or
// 4 KiB, smaller than any map picture or QR code written below).
int RunLimited(const std::string& command) {
  const std::string line = "ulimit -f 4; exec " + command + " >/dev/null 2>&1";
  return std::system(line.c_str());
}

std::string TempFolder(const char* name) {
  const std::filesystem::path p = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

TEST(SizeLimit, TheProgramIsNotKilledBySIGXFSZ) {
  const std::string folder = TempFolder("nocturnia-size-limit-program");
  const int st = RunLimited("env QT_QPA_PLATFORM=offscreen \"" + std::string(NOCTURNIA_PROGRAM_DIR) +
                            "/nocturnia\" --program-folder \"" + folder + "\" --export-map \"" + folder +
                            "/map.png\" --size 1200x900");
  EXPECT_FALSE(WIFSIGNALED(st)) << "signal " << WTERMSIG(st);
  EXPECT_TRUE(WIFEXITED(st));
  std::filesystem::remove_all(folder);
}

TEST(SizeLimit, TheCommandLineIsNotKilledBySIGXFSZ) {
  const std::string folder = TempFolder("nocturnia-size-limit-cli");
  const int st = RunLimited("\"" + std::string(NOCTURNIA_CLI) + "\" qr --text \"" + std::string(300, 'N') +
                            "\" --scale 40 --out \"" + folder + "/code.png\"");
  EXPECT_FALSE(WIFSIGNALED(st)) << "signal " << WTERMSIG(st);
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 1);  // the QR writer reports the failed write
  std::filesystem::remove_all(folder);
}

}  // namespace
