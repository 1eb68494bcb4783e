// nocturnia-cli qr: the module matrix and the PNG of the encoder through the
// program, the exit status 2 for bad input, and an independent decoder
// (zbarimg) reading the pictures back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qr/qr_encode.h"
#include "tests/tools/cli/cli_run.h"

namespace {

TRun RunCommand(const std::string& cmdline) { return RunCommandLine(cmdline, TestStderrFile("qr")); }

TRun RunQr(const std::string& args) { return RunCommand(std::string("\"") + NOCTURNIA_CLI + "\" qr " + args); }

std::string OutFile(const std::string& name) { return std::string(NOCTURNIA_CLI_WORK_DIR) + "/" + name; }

// Width and height from a PNG's header chunk; zeros when it is no PNG.
std::pair<unsigned, unsigned> PngSize(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::string head(24, '\0');
  if (!f.read(head.data(), 24) || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || head.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto be = [&](size_t at) {
    unsigned v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
    return v;
  };
  return {be(16), be(20)};
}

TEST(CliQr, MatrixIsTheEncodersRowByRow) {
  const TRun r = RunQr("--text 12345 --level M --mask 3 --matrix");
  ASSERT_EQ(r.status, 0) << r.err;
  const TQrCode c = QrEncode("12345", QrByteFormUtf8, 0, 1, TQrLevel::M, 3);
  std::string expected;
  for (const auto& row : c.Modules) {
    for (const int m : row) expected += m != 0 ? '1' : '0';
    expected += '\n';
  }
  EXPECT_EQ(r.out, expected);
  // Row 0 starts with the top-left finder's seven dark modules.
  EXPECT_EQ(r.out.substr(0, 8), "11111110");
}

TEST(CliQr, VersionOptionIsTheSmallestVersion) {
  const TRun r = RunQr("--text 12345 --version 7 --matrix");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line.size(), 45u);
    ++rows;
  }
  EXPECT_EQ(rows, 45);
}

TEST(CliQr, PngHasAQuietZoneOfFourModules) {
  const std::string path = OutFile("qr-hello.png");
  std::filesystem::remove(path);
  const TRun r = RunQr("--text 'HELLO WORLD' --level Q --scale 4 --out \"" + path + "\"");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("version 1 level Q mask ", 0), 0u) << r.out;
  // 21 modules and 4 on each side, 4 pixels each.
  EXPECT_EQ(PngSize(path), (std::pair<unsigned, unsigned>{116, 116}));
}

TEST(CliQr, BadInputExitsWith2) {
  const std::string path = OutFile("qr-bad.png");
  std::filesystem::remove(path);
  for (const std::string& args : std::vector<std::string>
       {"--level M --out \"" + path + "\"", "--text A --level X --out \"" + path + "\"",
        "--text A --mask 8 --out \"" + path + "\"", "--text A --mask 1.5 --out \"" + path + "\"",
        "--text A --version 41 --out \"" + path + "\"", std::string("--text A --version 0 --matrix"), std::string("--text A"),
        "--text A --matrix --out \"" + path + "\"", "--text " + std::string(3000, '0') + "a --level L --out \"" + path + "\"",
        "--text A --colour red --out \"" + path + "\""}) {
    const TRun r = RunQr(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  // A lower-case letter makes it byte mode: 1274 bytes, one beyond version 40 at level H.
  const TRun tooLong = RunQr("--text " + std::string(1272, '0') + "ab --level H --matrix");
  EXPECT_EQ(tooLong.status, 2);
  EXPECT_NE(tooLong.err.find("version 40"), std::string::npos) << tooLong.err;
}

TEST(CliQr, UnwritableFileIsReported) {
  const TRun r = RunQr("--text A --out \"" + OutFile("no-such-folder/qr.png") + "\"");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

// An independent decoder reads the pictures: every level, a forced mask,
// each mode, a version with version information and a large one.
TEST(CliQr, ZbarimgReadsTheCodes) {
  ASSERT_EQ(std::system("command -v zbarimg >/dev/null 2>&1"), 0)
      << "zbarimg is not installed (Debian's zbar-tools; ./build.sh test installs it)";
  struct {
    std::string text, options;
  } const kCases[] = {
      {"01234567", "--level M"},
      {"HELLO WORLD", "--level Q --mask 5"},
      {"Nocturnia, ночное небо", "--level H"},
      {"https://example.org/nocturnia?x=1", "--level L --version 8"},
      {std::string(600, 'Z'), "--level M"},
      {std::string(1500, '9'), "--level L --mask 2"},
  };
  int k = 0;
  for (const auto& c : kCases) {
    const std::string path = OutFile("qr-zbar-" + std::to_string(k++) + ".png");
    const TRun w = RunQr("--text '" + c.text + "' " + c.options + " --out \"" + path + "\"");
    ASSERT_EQ(w.status, 0) << w.err;
    const TRun z = RunCommand("zbarimg --quiet --raw -Sbinary \"" + path + "\"");
    EXPECT_EQ(z.status, 0) << c.options << " " << z.err;
    EXPECT_EQ(z.out, c.text) << c.options;  // -Sbinary: the bytes as they are, no newline
  }
}

}  // namespace
