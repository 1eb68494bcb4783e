// nocturnia-cli download against a loopback server started by the test: one
// line per file, exit status 0 / 1 / 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <string>

#include "tests/network/loopback_http_server.h"

namespace {

struct TRun {
  int status = -1;
  std::string out;
};

TRun RunCli(const std::string& args) {
  const std::string cmd = std::string("\"") + NOCTURNIA_CLI + "\" " + args + " 2>/dev/null";
  TRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "cli_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

std::string Files(const char* theory, int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += "OK " + std::string(theory) + "p" + std::to_string(i) + ".dat\n";
  return lines;
}

TEST(CliDownload, FetchesEveryFileAndReportsEachFailure) {
  App();
  TLoopbackHttpServer server;
  for (int i = 1; i <= 9; ++i)
    server.SetFile(QStringLiteral("/v/VSOP2010p%1.dat").arg(i), QByteArray("body ") + QByteArray::number(i));
  QTemporaryDir dir;
  const std::string folder = dir.filePath("VSOP2010").toStdString();
  const std::string base = "download --theory vsop2010 --server " + server.Root().toStdString() + "/v/ --folder \"" +
                           folder + "\" --timeout 5";
  TRun r = RunCli(base);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Files("VSOP2010", 9));
  EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files).size(), 9);
  EXPECT_EQ(server.Requests().size(), 9);
  EXPECT_EQ(server.Requests().first(), "/v/VSOP2010p1.dat");

  // One file gone from the server, one from the folder: all again, then the missing one only.
  TLoopbackRoute gone;
  gone.Status = 404;
  server.SetRoute("/v/VSOP2010p4.dat", gone);
  QFile::remove(QString::fromStdString(folder + "/VSOP2010p7.dat"));
  server.ClearRequests();
  r = RunCli(base);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("FAIL VSOP2010p4.dat: HTTP 404\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("OK VSOP2010p7.dat\n"), std::string::npos) << r.out;
  EXPECT_EQ(server.Requests().size(), 9);
  QFile kept(QString::fromStdString(folder + "/VSOP2010p4.dat"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("body 4"));

  QFile::remove(QString::fromStdString(folder + "/VSOP2010p2.dat"));
  server.ClearRequests();
  r = RunCli(base + " --missing-only");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "OK VSOP2010p2.dat\n");
  EXPECT_EQ(server.Requests(), QStringList{"/v/VSOP2010p2.dat"});
}

TEST(CliDownload, BadInputExitsWithTwo) {
  for (const char* args : {"download --theory vsop88 --server http://127.0.0.1:1/ --folder x",
                           "download --theory vsop87 --folder x", "download --theory elp82b --server http://h/",
                           "download --theory elp82b --server ftp://h/ --folder x",
                           "download --theory elp82b --server http://h/ --folder x --timeout 0",
                           "download --theory elp82b --server http://h/ --folder x --bogus 1"})
    EXPECT_EQ(RunCli(args).status, 2) << args;
}

}  // namespace
