// nocturnia-cli download against a loopback server started by the test: one
// line per file, exit status 0 / 1 / 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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

TEST(CliDownload, InterruptStopsTheTransferAndKeepsTheOldFile) {
  App();
  TLoopbackHttpServer server;
  // The first file's body never ends: half of it arrives, then silence.
  TLoopbackRoute slow;
  slow.Body = QByteArray(4096, 'x');
  slow.AnnouncedLength = 8192;
  slow.Stall = true;
  server.SetRoute("/v/VSOP2010p1.dat", slow);
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("VSOP2010"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile old(folder + QStringLiteral("/VSOP2010p1.dat"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the previous file");
  old.close();

  QProcess cli;
  cli.start(QString::fromUtf8(NOCTURNIA_CLI),
            {QStringLiteral("download"), QStringLiteral("--theory"), QStringLiteral("vsop2010"),
             QStringLiteral("--server"), server.Root() + QStringLiteral("/v/"), QStringLiteral("--folder"), folder,
             QStringLiteral("--timeout"), QStringLiteral("60")});
  ASSERT_TRUE(cli.waitForStarted());
  cli.setReadChannel(QProcess::StandardError);
  // The file's line on standard error says the transfer has begun.
  QByteArray err;
  while (!err.contains("[1/9] VSOP2010p1.dat") && cli.waitForReadyRead(10000)) err += cli.readAllStandardError();
  ASSERT_TRUE(err.contains("[1/9] VSOP2010p1.dat")) << err.toStdString();
  QThread::msleep(300);
  ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
  ASSERT_TRUE(cli.waitForFinished(20000));
  err += cli.readAllStandardError();
  EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(cli.exitCode(), 130);
  EXPECT_TRUE(err.contains("interrupted")) << err.toStdString();
  EXPECT_TRUE(cli.readAllStandardOutput().contains("FAIL VSOP2010p1.dat"));
  // Only the previous file is there, as it was: no partial or temporary file.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("VSOP2010p1.dat")});
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("the previous file"));
  EXPECT_EQ(server.Requests().size(), 1);
}
