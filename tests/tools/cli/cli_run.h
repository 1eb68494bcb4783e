// Running nocturnia-cli, or any command line, from the command-line tests:
// the exit status, the standard output, and the standard error kept in a
// file of the running test's own in the tests' work folder.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

struct TRun {
  int status = -1;
  std::string out, err;
};

// The file for the standard error of the running test
// ("stderr-<tag>-<suite>.<test>.txt", the slashes of a parameterised name
// turned to underscores).
inline std::string TestStderrFile(const std::string& tag) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return std::string(NOCTURNIA_CLI_WORK_DIR) + "/stderr-" + tag + "-" + name + ".txt";
}

// Runs `commandLine` (already quoted for the shell), its standard error to `errFile`.
inline TRun RunCommandLine(const std::string& commandLine, const std::string& errFile) {
  const std::string cmd = commandLine + " 2>\"" + errFile + "\"";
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

// The command-line program with the given arguments (already quoted for the shell).
inline TRun RunCli(const std::string& args) {
  return RunCommandLine(std::string("\"") + NOCTURNIA_CLI + "\" " + args, TestStderrFile("cli"));
}

// The application object the tests that run a loopback server need.
inline QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "cli_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}
