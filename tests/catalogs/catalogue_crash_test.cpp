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
  std::uniform_int_distribution<int> delayMs(0, 60);
  constexpr int kKills = 200;
  int seen[2] = {0, 0};
  for (int kill = 0; kill < kKills; ++kill) {
    QProcess writer;
    writer.start(QStringLiteral(NOCTURNIA_CATALOGUE_WRITER), {name});
    ASSERT_TRUE(writer.waitForStarted());
    QThread::msleep(delayMs(random));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself at kill " << kill;

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "kill " << kill;
    const QByteArray bytes = file.readAll();
    const int which = bytes == versions[0] ? 0 : bytes == versions[1] ? 1 : -1;
    ASSERT_NE(which, -1) << "kill " << kill << ": a file of " << bytes.size() << " bytes";
    ++seen[which];
    TStringList lines;
    ASSERT_TRUE(LoadListFile(lines, name));
    const QVector<TZwezd> stars = ParseStarTable(lines);
    ASSERT_EQ(stars.size(), which == 0 ? 8000 : 8013);
    EXPECT_EQ(stars.last().s4, QStringLiteral("Звезда %1").arg(stars.size() - 1));
  }
  // Both versions were met, so the kills did land between and during writes.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  RecordProperty("old", seen[0]);
  RecordProperty("new", seen[1]);
  std::printf("%d kills: the old list %d times, the new list %d times, %lld unfinished temporary files left\n",
              kKills, seen[0], seen[1],
              static_cast<long long>(QDir(dir.path()).entryList(QDir::Files).size() - 1));
}

}  // namespace
