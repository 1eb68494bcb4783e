// A catalogue being written may be killed at any moment (the program, the
// computer): the file on disk is then the old list or the new one, whole,
// never a mixture or a truncated file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <random>

#include "catalogs/star_table.h"
#include "catalogue_versions.h"

namespace {

TEST(CatalogueCrash, AKilledWriteLeavesTheOldOrTheNewListWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = dir.filePath(QStringLiteral("Звезды.txt"));
  const QByteArray versions[2] = {JoinListText(CatalogueVersion(0), ListFileEncoding::Windows1251),
                                  JoinListText(CatalogueVersion(1), ListFileEncoding::Windows1251)};
  ASSERT_TRUE(SaveListFile(CatalogueVersion(0), name));

  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> delayMs(0, 25);
  constexpr int kKills = 150;
  int seen[2] = {0, 0};
  int duringWrite = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    QProcess writer;
    writer.start(QStringLiteral(NOCTURNIA_CATALOGUE_WRITER), {name});
    ASSERT_TRUE(writer.waitForStarted());
    // Once the writer has begun its first write, a random moment later.
    while (!writer.canReadLine()) ASSERT_TRUE(writer.waitForReadyRead(10000));
    QThread::msleep(delayMs(random));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself at kill " << kill;
    const QList<QByteArray> marks = writer.readAllStandardOutput().trimmed().split('\n');
    if (marks.last().startsWith('b')) ++duringWrite;

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "kill " << kill;
    const QByteArray bytes = file.readAll();
    const int which = bytes == versions[0] ? 0 : bytes == versions[1] ? 1 : -1;
    ASSERT_NE(which, -1) << "kill " << kill << ": a file of " << bytes.size() << " bytes";
    // The file is byte for byte one of the two lists, so reading it back
    // gives that list's stars: read once per list (a read under the
    // sanitizers takes longer than a kill).
    if (seen[which]++ == 0) {
      TStringList lines;
      ASSERT_TRUE(LoadListFile(lines, name));
      const QVector<TZwezd> stars = ParseStarTable(lines);
      ASSERT_EQ(stars.size(), which == 0 ? 8000 : 8013);
      EXPECT_EQ(stars.last().s4, QStringLiteral("Звезда %1").arg(stars.size() - 1));
    }
  }
  // The kills did land in the middle of writes.
  EXPECT_GT(duringWrite, 0);
  std::printf("%d kills, %d of them during a write: the old list %d times, the new list %d times, "
              "%lld unfinished temporary files left\n",
              kKills, duringWrite, seen[0], seen[1],
              static_cast<long long>(QDir(dir.path()).entryList(QDir::Files).size() - 1));
}

}  // namespace
