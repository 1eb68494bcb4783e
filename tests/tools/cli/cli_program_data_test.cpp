// nocturnia-cli finds the program's data by the program's own folder rule:
// run from the build tree as it is, it reads the shipped catalogues, so its
// ΔT is the program's; without them it says so.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/delta_t.h"
#include "tests/tools/cli/cli_run.h"

namespace {

// Runs `command` (already quoted for the shell) with the program folder left
// to the program's rule: no NOCTURNIA_PROGRAM_FOLDER from the environment.
TRun RunCliCommand(const std::string& command) {
  return RunCommandLine("env -u NOCTURNIA_PROGRAM_FOLDER " + command, TestStderrFile("data"));
}

double DeltaTField(const std::string& json) {
  const size_t at = json.find("\"delta_t\": ");
  EXPECT_NE(at, std::string::npos) << json;
  return at == std::string::npos ? -1.0 : std::strtod(json.c_str() + at + 11, nullptr);
}

// The program's own ΔT: the table beside the program's executable in the
// build tree, as the program loads it at start-up.
double ProgramDeltaT(double jd) {
  std::ifstream file(std::string(NOCTURNIA_PROGRAM_DIR) + "/DeltaT.dat", std::ios::binary);
  EXPECT_TRUE(file.good());
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  SetDeltaTLines(lines);
  return DeltaTAt(jd);
}

TEST(CliProgramData, DeltaTInTheBuildTreeIsTheProgramsOwn) {
  const std::string cli = std::string("\"") + NOCTURNIA_CLI + "\"";
  for (const double jd : {2451545.0, 2460676.5, 2461041.5}) {  // 2000.0, 2025.0, 2026.0
    SCOPED_TRACE(jd);
    const TRun r = RunCliCommand(cli + " position --body sun --jd " + std::to_string(jd) + " --delta-t auto");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const double expected = ProgramDeltaT(jd);
    EXPECT_GT(expected, 63.0);
    EXPECT_DOUBLE_EQ(DeltaTField(r.out), expected);
  }
  // The star catalogue too: a star's name is known.
  const TRun star = RunCliCommand(cli + " report rise-set --object Сириус --start 01.01.2025"
                              " --lat 55.75 --lon 37.62 --utc 3");
  EXPECT_EQ(star.status, 0) << star.err;
  EXPECT_EQ(star.err, "");
}

// A copy of the command line in a folder without the catalogues (its own
// folder is then the program folder, as for the program): it says what it
// lacks on stderr and goes on with ΔT = 0.
TEST(CliProgramData, MissingCataloguesAreReported) {
  const std::filesystem::path dir = std::filesystem::path(NOCTURNIA_CLI_WORK_DIR) / "bare-cli";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path copy = dir / "nocturnia-cli";
  std::filesystem::copy_file(NOCTURNIA_CLI, copy);
  // The quoted path is built piece by piece: GCC 12 at -O3 raises a false
  // -Wrestrict for "literal" + std::string.
  std::string quoted = "\"";
  quoted += copy.string();
  quoted += '"';
  const TRun r = RunCliCommand(quoted + " position --body sun --jd 2460676.5 --delta-t auto");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(DeltaTField(r.out), 0.0);
  EXPECT_NE(r.err.find("no \"DeltaT.dat\" in the program folder"), std::string::npos) << r.err;
  const TRun star = RunCliCommand(quoted + " report rise-set --object Сириус --start 01.01.2025"
                        " --lat 55.75 --lon 37.62 --utc 3");
  EXPECT_NE(star.err.find("no \"Звезды.txt\" in the program folder"), std::string::npos) << star.err;
}

}  // namespace
