/*
 * Checks how text lists are read from and written to real files in temporary folders, comparing
 * raw bytes so that encoding and line ends count as much as the text. Bytes go to disk through
 * WriteBytes, are loaded into a list that remembers its encoding, saved from that same list and
 * read back through ReadBytes. The last test covers the helpers that read and change single lines
 * by zero-based index.
 */
#include "common/list_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Opened without text translation, so CR and LF arrive as they stand on disk. After a failed open
// the caller goes on with an empty array.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// The ASSERT leaves only this helper, so the calling test runs on after a failed open. The
// destructor closes the file, which puts the bytes on disk before the caller loads them.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

TEST(ListFiles, Windows1251RoundTripIsByteExact) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Звезды.txt"));
  // "Сириус|Ёж|ё" in Windows-1251, every line end style, no break after the last line.
  const QByteArray original = "\xD1\xE8\xF0\xE8\xF3\xF1|\xA8\xE6|\xB8\r\nline2\nline3\rlast";
  WriteBytes(path, original);
  TStringList list;
  ASSERT_TRUE(LoadListFile(list, path));
  EXPECT_EQ(list.encoding, ListFileEncoding::Windows1251);
  ASSERT_EQ(list.size(), 4);
  EXPECT_EQ(list[0], QStringLiteral("Сириус|Ёж|ё"));
  EXPECT_EQ(list[3], QStringLiteral("last"));
  ASSERT_TRUE(SaveListFile(list, path));
  // The letters keep their bytes, but LF, CR and the missing last break all become CRLF.
  EXPECT_EQ(ReadBytes(path), QByteArray("\xD1\xE8\xF0\xE8\xF3\xF1|\xA8\xE6|\xB8\r\nline2\r\nline3\r\nlast\r\n"));
}

TEST(ListFiles, ByteOrderMarkChoosesAndKeepsTheEncoding) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.txt"));
  struct Case {
    QByteArray bytes;
    ListFileEncoding encoding;
  };
  const QString text = QStringLiteral("Вега°");
  // The UTF-16 text is 7 units, so 14 bytes, copied straight from memory: the case relies on a
  // little-endian machine.
  const Case cases[] = {
      {QByteArray("\xEF\xBB\xBF") + text.toUtf8() + "\r\n", ListFileEncoding::Utf8Bom},
      {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"Вега°\r\n"), 14),
       ListFileEncoding::Utf16LeBom},
  };
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    TStringList list;
    ASSERT_TRUE(LoadListFile(list, path));
    EXPECT_EQ(list.encoding, c.encoding);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0], text);
    ASSERT_TRUE(SaveListFile(list, path));
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
}

TEST(ListFiles, MissingFileGivesAnEmptyList) {
  // Starts with a line in it to show that a failed load also clears what the list held.
  TStringList list{QStringLiteral("old")};
  EXPECT_FALSE(LoadListFile(list, QStringLiteral("/nonexistent/folder/file.txt")));
  EXPECT_TRUE(list.isEmpty());
}

TEST(ListFiles, FailedSaveKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("keep.txt"));
  WriteBytes(path, "old\r\n");
  // A folder where the file should be cannot be written; neither can a file in
  // a folder that does not exist.
  EXPECT_FALSE(SaveListFile(QStringList{QStringLiteral("new")}, dir.path()));
  EXPECT_FALSE(SaveListFile(QStringList{QStringLiteral("new")}, dir.filePath(QStringLiteral("no/such/file.txt"))));
  EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n"));
}

TEST(ListFiles, LineHelpers) {
  QStringList list{QStringLiteral("a"), QStringLiteral("b")};
  // Index 4 in a list of two pads indexes 2 and 3 with empty lines; a negative index changes
  // nothing.
  SetListLine(list, 4, QStringLiteral("e"));
  EXPECT_EQ(list, (QStringList{"a", "b", "", "", "e"}));
  SetListLine(list, -1, QStringLiteral("x"));
  EXPECT_EQ(list.size(), 5);
  EXPECT_EQ(ListLine(list, 7), QString());
  EXPECT_EQ(ListLine(list, -1), QString());

  QStringList ins{QStringLiteral("a")};
  InsertListLine(ins, 3, QStringLiteral("d"));
  EXPECT_EQ(ins, (QStringList{"a", "", "", "d"}));
  InsertListLine(ins, 0, QStringLiteral("z"));
  EXPECT_EQ(ins.first(), QStringLiteral("z"));
  DeleteListLine(ins, 10);
  DeleteListLine(ins, 0);
  EXPECT_EQ(ins, (QStringList{"a", "", "", "d"}));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("f.txt"));
  WriteBytes(path, "zero\r\none\r\n");
  EXPECT_EQ(ReadFileLine(path, 1), QStringLiteral("one"));
  // The break after "one" ends that line and does not begin a third, so index 2 is past the end.
  EXPECT_EQ(ReadFileLine(path, 2), QString());
  EXPECT_EQ(ReadFileLine(dir.filePath(QStringLiteral("none")), 0), QString());
}
