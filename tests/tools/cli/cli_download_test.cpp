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
#include "tests/network/theory_test_bodies.h"
#include "tests/tools/cli/cli_run.h"

namespace {

std::string Files(const char* theory, int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += "OK " + std::string(theory) + "p" + std::to_string(i) + ".dat\n";
  return lines;
}

TEST(CliDownload, FetchesEveryFileAndReportsEachFailure) {
  App();
  TLoopbackHttpServer server;
  for (int i = 1; i <= 9; ++i)
    server.SetFile(QStringLiteral("/v/VSOP2010p%1.dat").arg(i), theory_test::Vsop2010File(i));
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
  EXPECT_EQ(kept.readAll(), theory_test::Vsop2010File(4));

  QFile::remove(QString::fromStdString(folder + "/VSOP2010p2.dat"));
  server.ClearRequests();
  r = RunCli(base + " --missing-only");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "OK VSOP2010p2.dat\n");
  EXPECT_EQ(server.Requests(), QStringList{"/v/VSOP2010p2.dat"});
}

QByteArray ReadAll(const QString& path) { return theory_test::ReadFile(path); }

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Every hostile answer for every ELP82B file: "FAIL name: reason" for each,
// exit status 1, the old files byte for byte as they were.
class CliDownloadHostile : public ::testing::TestWithParam<theory_test::THostileAnswer> {};

TEST_P(CliDownloadHostile, KeepsTheOldFilesAndTellsWhy) {
  App();
  const theory_test::THostileAnswer& answer = GetParam();
  TLoopbackHttpServer server;
  QStringList files;
  for (int i = 1; i <= 36; ++i) files << QStringLiteral("ELP%1").arg(i);
  for (const QString& f : files) server.SetRoute("/e/" + f, answer.Route(theory_test::PublishedBody(f)));
  QTemporaryDir dir;
  for (const QString& f : files) WriteAll(dir.filePath(f), "the old " + f.toLatin1());
  const TRun r = RunCli("download --theory elp82b --server " + server.Root().toStdString() + "/e --folder \"" +
                        dir.path().toStdString() + "\" --timeout 10 --deadline " +
                        std::to_string(answer.DeadlineMs / 1000.0));
  EXPECT_EQ(r.status, 1);
  const QString reason = theory_test::Expected(answer.Reason, QStringLiteral("ELP82B"), true);
  const QStringList lines = QString::fromStdString(r.out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), files.size()) << r.out;
  for (int i = 0; i < files.size(); ++i)
    EXPECT_TRUE(lines[i].startsWith("FAIL " + files[i] + ": " + reason)) << lines[i].toStdString();
  for (const QString& f : files) EXPECT_EQ(ReadAll(dir.filePath(f)), "the old " + f.toLatin1()) << f.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), files.size());
}

INSTANTIATE_TEST_SUITE_P(Answers, CliDownloadHostile, ::testing::ValuesIn(theory_test::HostileAnswers()),
                         [](const ::testing::TestParamInfo<theory_test::THostileAnswer>& info) {
                           return std::string(info.param.Name);
                         });

// Under a file-size limit the command is not killed: the file too large for
// the limit fails with the reason, its old copy stays, the small ones arrive.
TEST(CliDownload, AFileSizeLimitIsAWriteErrorNotASignal) {
  App();
  TLoopbackHttpServer server;
  for (int i = 1; i <= 36; ++i) {
    const QString f = QStringLiteral("ELP%1").arg(i);
    server.SetFile("/e/" + f, theory_test::PublishedBody(f));
  }
  QTemporaryDir dir;
  WriteAll(dir.filePath("ELP10"), "the old ELP10");
  // 400 blocks: 200 or 400 KiB by the shell's unit, below ELP10's 917 036
  // bytes and above ELP36's 927.
  const std::string cmd = "ulimit -f 400; exec \"" + std::string(NOCTURNIA_CLI) +
                          "\" download --theory elp82b --timeout 10 --server " + server.Root().toStdString() +
                          "/e --folder \"" + dir.path().toStdString() + "\" 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int st = pclose(p);
  ASSERT_TRUE(WIFEXITED(st)) << "killed by signal " << (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
  EXPECT_EQ(WEXITSTATUS(st), 1);
  EXPECT_NE(out.find("FAIL ELP10: write error: file size limit exceeded\n"), std::string::npos) << out;
  EXPECT_NE(out.find("OK ELP36\n"), std::string::npos) << out;
  EXPECT_EQ(ReadAll(dir.filePath("ELP10")), QByteArray("the old ELP10"));
  EXPECT_EQ(ReadAll(dir.filePath("ELP36")), theory_test::PublishedBody("ELP36"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(".part").size(), 0);
}

// A redirect loop is named as one.
TEST(CliDownload, ARedirectLoopIsReportedAsOne) {
  App();
  TLoopbackHttpServer server;
  TLoopbackRoute loop;
  loop.Status = 302;
  loop.Location = "/e/ELP1";
  server.SetRoute("/e/ELP1", loop);
  QTemporaryDir dir;
  const TRun r = RunCli("download --theory elp82b --timeout 10 --server " + server.Root().toStdString() +
                        "/e --folder \"" + dir.path().toStdString() + "\"");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "FAIL ELP1: redirect loop: " + server.Root().toStdString() + "/e/ELP1");
}

TEST(CliDownload, BadInputExitsWithTwo) {
  for (const char* args : {"download --theory vsop88 --server http://127.0.0.1:1/ --folder x",
                           "download --theory vsop87 --folder x", "download --theory elp82b --server http://h/",
                           "download --theory elp82b --server ftp://h/ --folder x",
                           "download --theory elp82b --server http://h/ --folder x --timeout 0",
                           "download --theory elp82b --server http://h/ --folder x --deadline 0",
                           "download --theory elp82b --server http://h/ --folder x --deadline -5",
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
