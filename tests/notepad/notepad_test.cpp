#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "common/list_files.h"
#include "notepad/notepad_window.h"

namespace {

QStringList ReadLines(const QString& path) {
  TStringList list;
  LoadListFile(list, path);
  return list;
}

// A notepad whose choosers and messages are answered by the test.
struct TDrivenNotepad {
  explicit TDrivenNotepad(const QStringList& lines, const QString& path = QString())
      : window(QString(), lines, path) {
    window.ReportError = [this](const QString& text) { errors << text; };
    window.ChooseOpenFile = [this](QWidget*) { return openAnswer; };
    window.ChooseSaveFile = [this](QWidget*) { return saveAnswer; };
  }
  TNotepad window;
  QStringList errors;
  QString openAnswer, saveAnswer;
};

TEST(NotepadTest, SaveAsNameGetsTxtUnlessItEndsInTxt) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"table", "table.txt"},
      {"table.dat", "table.dat.txt"},
      {"TABLE.TXT", "TABLE.TXT"},
      {"/home/u/notes.Txt", "/home/u/notes.Txt"},
      {"/home/u/Заметки", "/home/u/Заметки.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(NotepadSaveName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.written));
}

TEST(NotepadTest, SaveAsWritesTheTextUnderTheRuledNameAndShowsIt) {
  QTemporaryDir dir;
  TDrivenNotepad n({QStringLiteral("1900,0 -2,72"), QStringLiteral("1910,0 10,46")});
  n.saveAnswer = dir.filePath(QStringLiteral("table.dat"));
  n.window.SaveAsClick();
  const QString written = dir.filePath(QStringLiteral("table.dat.txt"));
  EXPECT_TRUE(n.errors.isEmpty());
  EXPECT_EQ(ReadLines(written), QStringList({QStringLiteral("1900,0 -2,72"), QStringLiteral("1910,0 10,46")}));
  EXPECT_EQ(n.window.FilePath(), written);
  EXPECT_EQ(n.window.StatusPanel->text(), written);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("table.dat"))));
}

TEST(NotepadTest, SaveWritesTheOpenedFileInPlace) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("DeltaT.dat"));
  ASSERT_TRUE(SaveListFile(QStringList{QStringLiteral("2000,0 63,83")}, path));
  TDrivenNotepad n(ReadLines(path), path);
  n.window.Memo->setPlainText(QStringLiteral("2000,0 63,83\n2010,0 66,07"));
  n.window.SaveClick();
  EXPECT_TRUE(n.errors.isEmpty());
  EXPECT_EQ(ReadLines(path), QStringList({QStringLiteral("2000,0 63,83"), QStringLiteral("2010,0 66,07")}));
}

TEST(NotepadTest, FailedOpenKeepsTextAndPathSoSaveNeverWritesEmptyText) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kept.txt"));
  ASSERT_TRUE(SaveListFile(QStringList{QStringLiteral("old")}, path));
  TDrivenNotepad n({QStringLiteral("old")}, path);
  // A folder cannot be read as a text, nor can a file that is not there.
  for (const QString& bad : {dir.path(), dir.filePath(QStringLiteral("missing.txt"))}) {
    n.openAnswer = bad;
    n.window.OpenClick();
  }
  EXPECT_EQ(n.errors.size(), 2);
  EXPECT_EQ(n.window.FilePath(), path);
  EXPECT_EQ(n.window.Lines(), QStringList{QStringLiteral("old")});
  n.window.Memo->setPlainText(QStringLiteral("new"));
  n.window.SaveClick();
  EXPECT_EQ(ReadLines(path), QStringList{QStringLiteral("new")});
}

TEST(NotepadTest, FailedSaveIsReportedAndTheFileNameStays) {
  QTemporaryDir dir;
  TDrivenNotepad n({QStringLiteral("text")});
  n.saveAnswer = dir.filePath(QStringLiteral("no/such/folder/out"));
  n.window.SaveAsClick();
  ASSERT_EQ(n.errors.size(), 1);
  EXPECT_TRUE(n.errors.first().contains(QStringLiteral("out.txt")));
  EXPECT_TRUE(n.window.FilePath().isEmpty());
  // Saving over a folder fails too, and the old file stays as it was.
  const QString path = dir.filePath(QStringLiteral("a.txt"));
  ASSERT_TRUE(SaveListFile(QStringList{QStringLiteral("a")}, path));
  TDrivenNotepad m({QStringLiteral("b")}, path);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("b.txt")));
  m.saveAnswer = dir.filePath(QStringLiteral("b.txt"));
  m.window.SaveAsClick();
  EXPECT_EQ(m.errors.size(), 1);
  EXPECT_EQ(m.window.FilePath(), path);
}

TEST(NotepadTest, UnreadableFileIsNotTakenAsTheFileEdited) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("DeltaT.dat"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DeltaT.dat")));
  TDrivenNotepad n({}, folder);
  EXPECT_TRUE(n.window.FilePath().isEmpty());
  n.saveAnswer.clear();  // "Сохранить" asks for a name, and is cancelled
  n.window.SaveClick();
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_TRUE(n.errors.isEmpty());
}

TEST(NotepadTest, CreateEmptiesTextAndPath) {
  TDrivenNotepad n({QStringLiteral("x")}, QStringLiteral("/tmp/x.txt"));
  n.window.CreateClick();
  EXPECT_TRUE(n.window.Lines().isEmpty());
  EXPECT_TRUE(n.window.FilePath().isEmpty());
  EXPECT_TRUE(n.window.StatusPanel->text().isEmpty());
}

TEST(NotepadTest, OtherFontSizeTakesOnlyPositiveAnswers) {
  TDrivenNotepad n({});
  n.window.SetFontSize(12);
  for (qint64 answer : {0LL, -3LL}) {
    n.window.AskFontSize = [answer](qint64) { return answer; };
    n.window.OtherSizeClick();
    EXPECT_EQ(n.window.FontSize(), 12) << answer;
  }
  n.window.AskFontSize = [](qint64 current) {
    EXPECT_EQ(current, 12);
    return qint64{16};
  };
  n.window.OtherSizeClick();
  EXPECT_EQ(n.window.FontSize(), 16);
}

TEST(NotepadTest, AboutItemNeedsAHandler) {
  SetNotepadAboutHandler(nullptr);
  {
    TNotepad plain(QString(), {}, QString());
    EXPECT_FALSE(plain.AboutItem->isEnabled());
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Блокнот"));
  }
  QWidget* opened = nullptr;
  SetNotepadAboutHandler([&opened](QWidget* owner) { opened = owner; });
  TNotepad withAbout(QStringLiteral("Таблица"), {}, QString());
  ASSERT_TRUE(withAbout.AboutItem->isEnabled());
  withAbout.AboutItem->trigger();
  EXPECT_EQ(opened, &withAbout);
  SetNotepadAboutHandler(nullptr);
}

TEST(NotepadTest, ModelessShowReturnsAtOnceWithTheSameLines) {
  QStringList lines{QStringLiteral("a"), QStringLiteral("б")};
  QWidget parent;
  ShowNotepad(QString(), lines, false, QString(), &parent);
  EXPECT_EQ(lines, QStringList({QStringLiteral("a"), QStringLiteral("б")}));
  auto* notepad = parent.findChild<TNotepad*>();
  ASSERT_NE(notepad, nullptr);
  EXPECT_TRUE(notepad->isVisible());
  notepad->close();
}

}  // namespace
