// Writers × faults: each write of a user file either completes or leaves the
// previous file byte for byte, and a failure is reported (the writer's
// result, or the command line's exit status).
//
//   read-only folder   the folder refuses new files (as "nobody" when the
//                      tests run as root, who writes anywhere)
//   size limit         RLIMIT_FSIZE below the new file's size, SIGXFSZ
//                      ignored: the write itself fails half-way
//   killed             the writing process is killed at random moments
//   full disk          the folder is a small tmpfs that holds the old file
//                      and not the new one beside it (needs root; skipped
//                      where a tmpfs cannot be mounted)
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <random>
#include <string>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

enum class TFault { ReadOnlyFolder, SizeLimit, Killed, FullDisk };

struct TWriterCase {
  const char* Writer;
  const char* FileName;
  bool Loops;  // the helper can write over and over until it is killed
  // For a writer whose content changes from one write to the next (the map
  // of the present moment, a PDF's creation date): the end of a complete
  // file, which then counts as the new one.  nullptr: the bytes themselves.
  const char* Ending = nullptr;
};

const TWriterCase kWriters[] = {
    {"settings", "Nocturnia.ini", true},  {"list", "Список.txt", true},
    {"catalogue", "Звезды.txt", true},    {"theory-ini", "VSOP87.ini", true},
    {"report", "Вычисления. Отчет.txt", true}, {"download", "VSOP87B.ear", true},
    {"cli-qr", "code.png", false},
    {"report-pdf", "Отчет.pdf", true, "%%EOF"}, {"whole-file", "Файл.txt", true},
    {"map-png", "Карта.png", false, "IEND\xAE\x42\x60\x82"}, {"map-svg", "Карта.svg", false, "</svg>"},
    {"map-pdf", "Карта.pdf", false, "%%EOF"},
};

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

int RunWriter(const TWriterCase& w, const QString& path, int version, const QStringList& extra = {}) {
  QProcess p;
  p.start(QStringLiteral(NOCTURNIA_FAULT_WRITER),
          QStringList{QString::fromLatin1(w.Writer), path, QString::number(version)} + extra);
  if (!p.waitForFinished(120000)) return -1;
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

class WriteFaults : public ::testing::TestWithParam<std::tuple<int, TFault>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(base.isValid());
    // Traversable by "nobody" for the read-only case under root.
    ASSERT_EQ(chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    folder = base.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(base.filePath(QStringLiteral("fresh"))));
    path = folder + u'/' + QString::fromUtf8(writer().FileName);
    const QString fresh = base.filePath(QStringLiteral("fresh/")) + QString::fromUtf8(writer().FileName);
    ASSERT_EQ(RunWriter(writer(), path, 0), 0);
    ASSERT_EQ(RunWriter(writer(), fresh, 1), 0);
    oldBytes = Bytes(path);
    newBytes = Bytes(fresh);
    ASSERT_NE(oldBytes, newBytes);
  }
  void TearDown() override {
    if (mounted) umount(QFile::encodeName(folder).constData());
    chmod(QFile::encodeName(folder).constData(), 0755);
  }

  const TWriterCase& writer() const { return kWriters[std::get<0>(GetParam())]; }
  QStringList FilesLeft() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir base;
  QString folder, path;
  QByteArray oldBytes, newBytes;
  bool mounted = false;
};

qint64 Pages(qint64 bytes) { return (bytes + 4095) / 4096 * 4096; }

TEST_P(WriteFaults, TheOldFileStaysWholeOrTheNewOneIsComplete) {
  const QStringList onlyTheFile{QFileInfo(path).fileName()};
  switch (std::get<1>(GetParam())) {
    case TFault::ReadOnlyFolder: {
      ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
      EXPECT_EQ(RunWriter(writer(), path, 1, {QStringLiteral("--drop-root")}), 1) << "a refused write is reported";
      EXPECT_EQ(Bytes(path), oldBytes);
      EXPECT_EQ(FilesLeft(), onlyTheFile);
      break;
    }
    case TFault::SizeLimit: {
      const QString limit = QString::number(newBytes.size() / 2);
      EXPECT_EQ(RunWriter(writer(), path, 1, {QStringLiteral("--fsize"), limit}), 1) << "a cut write is reported";
      EXPECT_EQ(Bytes(path), oldBytes);
      EXPECT_EQ(FilesLeft(), onlyTheFile) << "the unfinished temporary file is removed";
      break;
    }
    case TFault::FullDisk: {
      // Room for the old file and half the new one: the new one cannot be
      // written beside the old one, as on a disk that is nearly full.
      const qint64 size = Pages(oldBytes.size()) + Pages(newBytes.size()) / 2 / 4096 * 4096;
      const QByteArray options = "size=" + QByteArray::number(size);
      if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root): " << std::strerror(errno);
      mounted = true;
      {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(oldBytes), oldBytes.size());
      }
      ASSERT_EQ(Bytes(path), oldBytes);
      EXPECT_EQ(RunWriter(writer(), path, 1), 1) << "a write into a full disk is reported";
      EXPECT_EQ(Bytes(path), oldBytes);
      EXPECT_EQ(FilesLeft(), onlyTheFile) << "the unfinished temporary file is removed";
      break;
    }
    case TFault::Killed: {
      std::mt19937 random(20261215 + std::get<0>(GetParam()));
      std::uniform_int_distribution<int> delayMs(0, 300);
      constexpr int kKills = 12;
      int seen[2] = {0, 0};
      for (int kill = 0; kill < kKills; ++kill) {
        QProcess p;
        QStringList args{QString::fromLatin1(writer().Writer), path, QString::number(kill % 2 == 0 ? 1 : 0)};
        if (writer().Loops) args << QStringLiteral("--loop");
        p.start(QStringLiteral(NOCTURNIA_FAULT_WRITER), args);
        ASSERT_TRUE(p.waitForStarted());
        if (writer().Loops) {
          while (!p.canReadLine()) ASSERT_TRUE(p.waitForReadyRead(60000)) << "kill " << kill;
        }
        QThread::msleep(delayMs(random));
        p.kill();
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray now = Bytes(path);
        const bool complete =
            writer().Ending != nullptr ? now.trimmed().endsWith(writer().Ending) && now != oldBytes : now == newBytes;
        const int which = now == oldBytes ? 0 : complete ? 1 : -1;
        ASSERT_NE(which, -1) << "kill " << kill << ": a file of " << now.size() << " bytes";
        ++seen[which];
      }
      std::printf("%s: %d kills, the old file %d times, the new one %d times\n", writer().Writer, kKills, seen[0],
                  seen[1]);
      break;
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, TFault>>& info) {
  std::string name = kWriters[std::get<0>(info.param)].Writer;
  for (char& c : name)
    if (c == '-') c = '_';
  static const char* const kFaults[] = {"_ReadOnlyFolder", "_SizeLimit", "_Killed", "_FullDisk"};
  return name + kFaults[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(WritersTimesFaults, WriteFaults,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kWriters))),
                                            ::testing::Values(TFault::ReadOnlyFolder, TFault::SizeLimit,
                                                              TFault::Killed, TFault::FullDisk)),
                         CaseName);

}  // namespace
