// The program and nocturnia-cli share one per-user store: a value the
// program writes is the value the command line reads, and the command line
// never writes it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "common/settings_store.h"
#include "tests/network/loopback_http_server.h"
#include "tests/tools/cli/cli_run.h"

namespace {

struct TCliRun {
  int status = -1;
  QByteArray out;
};

TCliRun RunCliWithConfig(const QStringList& args, const QString& configHome) {
  QProcess cli;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  cli.setProcessEnvironment(env);
  cli.start(QString::fromUtf8(NOCTURNIA_CLI), args);
  TCliRun r;
  if (!cli.waitForFinished(60000)) {
    cli.kill();
    cli.waitForFinished();
    ADD_FAILURE() << "nocturnia-cli did not end";
    return r;
  }
  r.status = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
  r.out = cli.readAllStandardOutput();
  return r;
}

}  // namespace

// "UpdateServer" names the program's own data server, where the ELP82B files
// carry ".dat": set by the program's store, it decides what the command line
// asks the server for.
TEST(CliSettings, TheProgramsUpdateServerDecidesTheElpSuffixOfTheDownload) {
  App();
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  // Before the store is first opened in this process.
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  TLoopbackHttpServer server;
  // The published files under both names (a download must be the published
  // file to be kept); which name was asked for is in the server's log.
  QByteArray published[37];
  for (int i = 1; i <= 36; ++i) {
    QFile f(QStringLiteral(NOCTURNIA_TEST_DATA "/theories/elp82b/ELP%1").arg(i));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
    published[i] = f.readAll();
    server.SetFile(QStringLiteral("/ELP%1.dat").arg(i), published[i]);
    server.SetFile(QStringLiteral("/ELP%1").arg(i), published[i]);
  }
  QTemporaryDir data;
  const QStringList args = {QStringLiteral("download"), QStringLiteral("--theory"), QStringLiteral("elp82b"),
                            QStringLiteral("--server"), server.Root() + u'/', QStringLiteral("--folder"),
                            data.filePath(QStringLiteral("ELP82B")), QStringLiteral("--timeout"), QStringLiteral("5")};

  // No value stored: the default server is another host, the names stay bare.
  TCliRun r = RunCliWithConfig(args, config.path());
  EXPECT_EQ(r.status, 0) << r.out.toStdString();
  ASSERT_FALSE(server.Requests().isEmpty());
  EXPECT_EQ(server.Requests().first(), QStringLiteral("/ELP1"));

  // The program's store says the loopback server is its own.
  WriteRegistryString(QStringLiteral("UpdateServer"), server.Root());
  const QString store = config.filePath(QStringLiteral("Nocturnia/nocturnia.conf"));
  ASSERT_TRUE(QFile::exists(store)) << store.toStdString();
  QFile before(store);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray stored = before.readAll();
  before.close();

  server.ClearRequests();
  r = RunCliWithConfig(args, config.path());
  EXPECT_EQ(r.status, 0) << r.out.toStdString();
  ASSERT_EQ(server.Requests().size(), 36);
  EXPECT_EQ(server.Requests().first(), QStringLiteral("/ELP1.dat"));
  QFile first(data.filePath(QStringLiteral("ELP82B/ELP1")));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), published[1]);

  // The command line kept no store of its own and left the program's as it was.
  EXPECT_EQ(QDir(config.filePath(QStringLiteral("Nocturnia"))).entryList(QDir::Files),
            QStringList{QStringLiteral("nocturnia.conf")});
  QFile after(store);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), stored);
}

TEST(CliSettings, AReadOnlyStoreWritesNothing) {
  App();
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  WriteRegistryString(QStringLiteral("EncyclopediaAddress"), QStringLiteral("https://a.example/"));
  SetUserSettingsReadOnly(true);
  WriteRegistryString(QStringLiteral("EncyclopediaAddress"), QStringLiteral("https://b.example/"));
  WriteRegistryInteger(QStringLiteral("Form17SpinEdit1Value"), 7);
  EXPECT_EQ(ReadRegistryString(QStringLiteral("EncyclopediaAddress"), QString()), QStringLiteral("https://a.example/"));
  EXPECT_EQ(ReadRegistryInteger(QStringLiteral("Form17SpinEdit1Value"), -1), -1);
  SetUserSettingsReadOnly(false);
  WriteRegistryInteger(QStringLiteral("Form17SpinEdit1Value"), 7);
  EXPECT_EQ(ReadRegistryInteger(QStringLiteral("Form17SpinEdit1Value"), -1), 7);
}
