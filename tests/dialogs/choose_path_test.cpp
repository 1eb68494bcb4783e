/*
 * Opens the folder and file choosers on a temporary folder holding one subfolder and one empty
 * file, and works their tree view and buttons from WhenModal steps registered before each call.
 * The tree's model fills in the background, so entries are selected through a helper that waits
 * for them. The checks cover which entries enable the OK button, the path that comes back, and
 * what a cancel leaves untouched.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "dialogs/choose_path.h"
#include "modal_driver.h"

namespace {

// Selects the entry `name` below the tree's root once the model has read it.
bool SelectEntry(QWidget* w, const QString& name) {
  auto* tree = w->findChild<QTreeView*>(QStringLiteral("ShellTreeView"));
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  QModelIndex found;
  // QFileSystemModel reads folders in a separate thread and adds rows as events are processed.
  // qWaitFor keeps the event loop running and repeats the search until the row turns up or 5
  // seconds pass.
  const bool loaded = QTest::qWaitFor([&] {
    const QModelIndex root = tree->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row)
      if (model->fileName(model->index(row, 0, root)) == name) {
        found = model->index(row, 0, root);
        return true;
      }
    return false;
  }, 5000);
  // On a timeout `found` is still invalid, so the current selection is left alone and false is
  // returned.
  if (loaded) tree->setCurrentIndex(found);
  return loaded;
}

// Looks once, without waiting. A false answer means something only after the folder has been read,
// so call it after SelectEntry has succeeded.
bool HasEntry(QWidget* w, const QString& name) {
  auto* tree = w->findChild<QTreeView*>(QStringLiteral("ShellTreeView"));
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row)
    if (model->fileName(model->index(row, 0, tree->rootIndex())) == name) return true;
  return false;
}

class ChoosePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("Теории")));
    // Opening for writing creates the file; it stays empty, as only its name matters here.
    QFile file(Dir.filePath(QStringLiteral("ELP1")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir Dir;
};

TEST_F(ChoosePathTest, FolderChosenInTheTreeRootedAtTheStartFolder) {
  QString title, prompt;
  // Both flags start opposite to the expected values, so steps that never ran would fail the test.
  bool okWithFile = true, okWithFolder = false;
  WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    prompt = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    EXPECT_FALSE(Button(w, QStringLiteral("OKButton"))->isEnabled());
    EXPECT_TRUE(SelectEntry(w, QStringLiteral("Теории")));
    // files are not even listed in the folder tree
    okWithFile = HasEntry(w, QStringLiteral("ELP1"));
    okWithFolder = Button(w, QStringLiteral("OKButton"))->isEnabled();
    Click(w, QStringLiteral("OKButton"));
  });
  QString start = Dir.path(), path;
  ASSERT_TRUE(ChooseFolder(QString(), QString(), start, path));
  EXPECT_EQ(title, QStringLiteral("Дерево папок или файлов"));
  EXPECT_EQ(prompt, QStringLiteral("Выберите папку:"));
  EXPECT_FALSE(okWithFile);
  EXPECT_TRUE(okWithFolder);
  // The chooser may return native separators, while QTemporaryDir uses "/", so both sides are
  // brought to the same form.
  EXPECT_EQ(QDir::fromNativeSeparators(path), Dir.filePath(QStringLiteral("Теории")));
  EXPECT_EQ(QDir::fromNativeSeparators(start), Dir.path());
}

TEST_F(ChoosePathTest, FileChooserAcceptsFilesOnly) {
  bool okWithFolder = true;
  QString prompt;
  WhenModal([&](QWidget* w) {
    prompt = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    // The folder is selected first to see the OK button refuse it; the file selected afterwards is
    // what gets confirmed.
    EXPECT_TRUE(SelectEntry(w, QStringLiteral("Теории")));
    okWithFolder = Button(w, QStringLiteral("OKButton"))->isEnabled();
    EXPECT_TRUE(SelectEntry(w, QStringLiteral("ELP1")));
    Click(w, QStringLiteral("OKButton"));
  });
  QString start = Dir.path(), path;
  ASSERT_TRUE(ChooseFile(QStringLiteral("Файл теории"), QString(), start, path));
  EXPECT_EQ(prompt, QStringLiteral("Выберите файл:"));
  EXPECT_FALSE(okWithFolder);
  EXPECT_EQ(QDir::fromNativeSeparators(path), Dir.filePath(QStringLiteral("ELP1")));
}

TEST_F(ChoosePathTest, CancelLeavesEverythingAsItWas) {
  WhenModal([&](QWidget* w) {
    SelectEntry(w, QStringLiteral("Теории"));
    Click(w, QStringLiteral("CancelButton"));
  });
  // A recognisable old value shows that a cancel does not write to the output path.
  QString start = Dir.path(), path = QStringLiteral("прежний");
  EXPECT_FALSE(ChooseFolder(QString(), QStringLiteral("Папка VSOP87:"), start, path));
  EXPECT_EQ(path, QStringLiteral("прежний"));
  EXPECT_EQ(start, Dir.path());
}

}  // namespace
