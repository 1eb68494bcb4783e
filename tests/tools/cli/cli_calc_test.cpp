// nocturnia-cli calc: the Kepler problem solvers' lines through the program,
// and the exit status 2 for bad input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct TRun {
  int status = -1;
  std::string out, err;
};

TRun RunCli(const std::string& args) {
  const std::string errFile = std::string(NOCTURNIA_CLI_WORK_DIR) + "/stderr-calc-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
  const std::string cmd = std::string("\"") + NOCTURNIA_CLI + "\" " + args + " 2>\"" + errFile + "\"";
  TRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream e(errFile);
  r.err.assign(std::istreambuf_iterator<char>(e), {});
  return r;
}

TEST(CliCalc, KeplersEquation) {
  const TRun r = RunCli("calc kepler2 --M 30 --e 0.5 --a 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("E – e sin(E) = M"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("52"), std::string::npos);
  EXPECT_NE(r.out.find("8270871"), std::string::npos);
  EXPECT_NE(r.out.find("Координата y:"), std::string::npos);
  EXPECT_NE(r.out.find("690062"), std::string::npos);
}

TEST(CliCalc, EllipseAndThirdLaw) {
  TRun r = RunCli("calc kepler1 --a 17.8 --e 0.967");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Ответ:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("5874."), std::string::npos) << r.out;
  r = RunCli("calc kepler3 --a1 1 --T1 1 --a2 5.2");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("8578"), std::string::npos) << r.out;
}

TEST(CliCalc, BadInput) {
  EXPECT_EQ(RunCli("calc kepler4").status, 2);
  EXPECT_EQ(RunCli("calc kepler1 --a x").status, 2);
  EXPECT_EQ(RunCli("calc kepler1 --b 1").status, 2);
  EXPECT_EQ(RunCli("calc").status, 2);
}

}  // namespace
