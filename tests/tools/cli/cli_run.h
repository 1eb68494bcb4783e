// Running nocturnia-cli, or any command line, from the command-line tests:
// the exit status, the standard output, and the standard error kept in a
// file of the running test's own in the tests' work folder.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "run_command.h"

using TRun = TCommandRun;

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
