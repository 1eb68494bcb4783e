// The user's copies of the shipped catalogues against a newer shipped file:
// an unchanged copy is replaced, an edited one is kept and named once, a
// missing one is copied.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include "common/program_files.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

// A shipped folder and a program folder, and the refresh between them.
struct TFolders {
  QTemporaryDir shipped, user;
  QString Shipped(const QString& name) const { return shipped.filePath(name); }
  QString User(const QString& name) const { return user.filePath(name); }
  QStringList Refresh(const QStringList& names) {
    return RefreshShippedCopies(user.path(), names, [this](const QString& name) {
      return QFile::exists(Shipped(name)) ? Shipped(name) : QString();
    });
  }
};

const QString kDeltaT = QStringLiteral("DeltaT.dat");

enum class TUserCopy { Unchanged, Edited, Missing };

struct TRefreshCase {
  const char* name;
  TUserCopy copy;
  QByteArray expectedAfter;  // the user's file after the newer version is shipped
  int notices;               // how many notices the first refresh after it gives
};

std::ostream& operator<<(std::ostream& os, const TRefreshCase& c) { return os << c.name; }

const QByteArray kOld = "1650.0|50\r\n2000.0|63.8\r\n";
const QByteArray kNew = "1650.0|50\r\n2000.0|63.83\r\n2025.0|69.2\r\n";
const QByteArray kEdited = "1650.0|50\r\n2000.0|63.8\r\n2030.0|75\r\n";

const TRefreshCase kRefreshCases[] = {
    {"UnchangedCopyIsReplaced", TUserCopy::Unchanged, kNew, 0},
    {"EditedCopyIsKeptAndNamed", TUserCopy::Edited, kEdited, 1},
    {"MissingCopyIsCopied", TUserCopy::Missing, kNew, 0},
};

class ShippedCopies : public ::testing::TestWithParam<TRefreshCase> {};

TEST_P(ShippedCopies, AgainstANewerShippedFile) {
  const TRefreshCase& c = GetParam();
  TFolders f;
  ASSERT_TRUE(f.shipped.isValid() && f.user.isValid());
  WriteAll(f.Shipped(kDeltaT), kOld);
  // The first start copies the shipped file and records it.
  EXPECT_TRUE(f.Refresh({kDeltaT}).isEmpty());
  ASSERT_EQ(ReadAll(f.User(kDeltaT)), kOld);
  ASSERT_TRUE(QFile::exists(f.User(QString::fromUtf16(kShippedRecordFileName))));

  if (c.copy == TUserCopy::Edited) WriteAll(f.User(kDeltaT), kEdited);
  if (c.copy == TUserCopy::Missing) {
    ASSERT_TRUE(QFile::remove(f.User(kDeltaT)));
  }
  // A package update ships a corrected table.
  WriteAll(f.Shipped(kDeltaT), kNew);

  const QStringList notices = f.Refresh({kDeltaT});
  EXPECT_EQ(ReadAll(f.User(kDeltaT)), c.expectedAfter);
  ASSERT_EQ(notices.size(), c.notices);
  if (c.notices > 0) {
    EXPECT_TRUE(notices.first().contains(u"\"DeltaT.dat\"")) << notices.first().toStdString();
    EXPECT_TRUE(notices.first().contains(f.Shipped(kDeltaT))) << notices.first().toStdString();
  }
  // The next start tells nothing again and changes nothing.
  EXPECT_TRUE(f.Refresh({kDeltaT}).isEmpty());
  EXPECT_EQ(ReadAll(f.User(kDeltaT)), c.expectedAfter);
  // No temporary file is left behind.
  EXPECT_EQ(QDir(f.user.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{kDeltaT, QString::fromUtf16(kShippedRecordFileName)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShippedCopies, ::testing::ValuesIn(kRefreshCases),
                         [](const ::testing::TestParamInfo<TRefreshCase>& info) { return std::string(info.param.name); });

}  // namespace

TEST(ShippedCopiesRecord, AnEditedCopyIsNamedAgainForTheNextShippedVersionOnly) {
  TFolders f;
  WriteAll(f.Shipped(kDeltaT), kOld);
  f.Refresh({kDeltaT});
  WriteAll(f.User(kDeltaT), kEdited);
  // The user's edit alone is no news.
  EXPECT_TRUE(f.Refresh({kDeltaT}).isEmpty());
  WriteAll(f.Shipped(kDeltaT), kNew);
  EXPECT_EQ(f.Refresh({kDeltaT}).size(), 1);
  EXPECT_TRUE(f.Refresh({kDeltaT}).isEmpty());
  WriteAll(f.Shipped(kDeltaT), kNew + "2026.0|69.1\r\n");
  EXPECT_EQ(f.Refresh({kDeltaT}).size(), 1);
  EXPECT_EQ(ReadAll(f.User(kDeltaT)), kEdited);
}

TEST(ShippedCopiesRecord, ACopyFromBeforeTheRecordIsKeptUnlessItIsTheShippedOne) {
  TFolders f;
  const QString stars = QStringLiteral("Звезды.txt");
  WriteAll(f.Shipped(kDeltaT), kNew);
  WriteAll(f.Shipped(stars), "stars\r\n");
  // Copies an older program made, with no record of what it copied.
  WriteAll(f.User(kDeltaT), kOld);
  WriteAll(f.User(stars), "stars\r\n");
  const QStringList notices = f.Refresh({kDeltaT, stars});
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.first().contains(u"\"DeltaT.dat\""));
  EXPECT_EQ(ReadAll(f.User(kDeltaT)), kOld);
  // The copy equal to the shipped file is recorded, so it follows the next update.
  WriteAll(f.Shipped(stars), "stars, corrected\r\n");
  EXPECT_TRUE(f.Refresh({kDeltaT, stars}).isEmpty());
  EXPECT_EQ(ReadAll(f.User(stars)), QByteArray("stars, corrected\r\n"));
}

TEST(ShippedCopiesRecord, AFileNotShippedIsLeftAlone) {
  TFolders f;
  WriteAll(f.User(kDeltaT), kEdited);
  EXPECT_TRUE(f.Refresh({kDeltaT}).isEmpty());
  EXPECT_EQ(ReadAll(f.User(kDeltaT)), kEdited);
  EXPECT_FALSE(QFile::exists(f.User(QString::fromUtf16(kShippedRecordFileName))));
}
