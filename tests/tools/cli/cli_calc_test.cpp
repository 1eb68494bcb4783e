// nocturnia-cli calc: the Kepler problem solvers' lines through the program,
// and the exit status 2 for bad input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include "tests/tools/cli/cli_run.h"

namespace {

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
