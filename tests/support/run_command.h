// Runs a command line from a test: its exit status, its standard output, and
// its standard error sent to a file and read back.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

struct TCommandRun {
  int status = -1;
  std::string out, err;
};

// Runs `commandLine` (already quoted for the shell), its standard error to
// `errFile` ("/dev/null" to drop it).
inline TCommandRun RunCommandLine(const std::string& commandLine, const std::string& errFile) {
  const std::string cmd = commandLine + " 2>\"" + errFile + "\"";
  TCommandRun r;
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
