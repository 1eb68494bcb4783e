// The program's one writer of whole files: the old file stays byte for byte
// and no temporary file is left whatever fails, and the reason is told in
// Russian — a full disk and the file-size limit injected at the write, the
// real size limit of the process, a refused folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <string>
#include <sys/resource.h>

#include "common/file_writing.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Large enough to take several pieces of the writer.
QByteArray Content(char c) { return QByteArray(3 * 1024 * 1024 + 17, c); }

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("Карта.png"));
    ASSERT_EQ(WriteWholeFile(path, Content('a')), QString());
    ASSERT_EQ(Bytes(path), Content('a'));
  }
  void TearDown() override { InjectWriteFailureForTest(0, 0); }
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir dir;
  QString path;
};

struct TInjected {
  const char* Name;
  int Errno;
  qint64 After;
  const char* Reason;
};

const TInjected kInjected[] = {
    {"FullDiskAtTheStart", ENOSPC, 0, "Нет места на диске"},
    {"FullDiskInTheSecondPiece", ENOSPC, (1 << 20) + 5, "Нет места на диске"},
    {"FullDiskAtTheLastByte", ENOSPC, 3 * 1024 * 1024 + 16, "Нет места на диске"},
    {"SizeLimitHalfWay", EFBIG, 1500000, "Превышен допустимый размер файла"},
    {"QuotaExceeded", EDQUOT, 100, "Превышена дисковая квота"},
    {"InputOutputError", EIO, 100, "Ошибка ввода-вывода"},
};

class InjectedFailure : public WholeFile, public ::testing::WithParamInterface<TInjected> {};

TEST_P(InjectedFailure, KeepsTheOldFileLeavesNoTemporaryAndSaysWhy) {
  InjectWriteFailureForTest(GetParam().Errno, GetParam().After);
  EXPECT_EQ(WriteWholeFile(path, Content('b')), QString::fromUtf8(GetParam().Reason));
  EXPECT_EQ(Bytes(path), Content('a'));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("Карта.png")});
  // The injection is spent: the next write goes through.
  EXPECT_EQ(WriteWholeFile(path, Content('c')), QString());
  EXPECT_EQ(Bytes(path), Content('c'));
}

INSTANTIATE_TEST_SUITE_P(Faults, InjectedFailure, ::testing::ValuesIn(kInjected),
                         [](const ::testing::TestParamInfo<TInjected>& info) { return std::string(info.param.Name); });

TEST_F(WholeFile, TheRealSizeLimitOfTheProcessIsReportedAsSuch) {
  // SIGXFSZ ignored, as the program does, so the write fails with EFBIG.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit lower = saved;
  lower.rlim_cur = 2 * 1024 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
  const QString error = WriteWholeFile(path, Content('b'));
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(error, QStringLiteral("Превышен допустимый размер файла"));
  EXPECT_EQ(Bytes(path), Content('a'));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("Карта.png")});
}

TEST_F(WholeFile, AProducerThatFailsWritesNothing) {
  const QString error = WriteWholeFile(path, [](QIODevice& device) {
    device.write("half a picture");
    return QStringLiteral("картинка не записана");
  });
  EXPECT_EQ(error, QStringLiteral("картинка не записана"));
  EXPECT_EQ(Bytes(path), Content('a'));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("Карта.png")});
  EXPECT_EQ(WriteWholeFile(path, [](QIODevice& device) {
              device.write("whole");
              return QString();
            }),
            QString());
  EXPECT_EQ(Bytes(path), QByteArray("whole"));
}

TEST_F(WholeFile, AMissingFolderIsNamedAsSuch) {
  EXPECT_EQ(WriteWholeFile(dir.filePath(QStringLiteral("нет/файл.pdf")), QByteArray("x")),
            QStringLiteral("Папка не существует"));
}

TEST(WriteFailureReason, EveryCauseHasARussianTextAndNoneIsUnknownError) {
  for (int e : {ENOSPC, EFBIG, EDQUOT, EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, EIO, ENAMETOOLONG, 9999}) {
    const QString text = WriteFailureReason(e);
    EXPECT_FALSE(text.isEmpty()) << e;
    EXPECT_FALSE(text.contains(QStringLiteral("Unknown"), Qt::CaseInsensitive)) << e;
  }
  EXPECT_EQ(WriteFailureReason(9999), QStringLiteral("ошибка записи (код 9999)"));
}

}  // namespace
