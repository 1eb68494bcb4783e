#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "dialogs/choose_path.h"
#include "modal_driver.h"

namespace {

QTreeView* Tree(QWidget* w) { return w->findChild<QTreeView*>(QStringLiteral("ShellTreeView")); }
QFileSystemModel* Model(QWidget* w) { return qobject_cast<QFileSystemModel*>(Tree(w)->model()); }
QString Current(QWidget* w) { return Model(w)->filePath(Tree(w)->currentIndex()); }

// Selects the entry `name` in the folder the chooser opened at (the current
// entry when it was shown) once the model has read it.
bool SelectEntry(QWidget* w, const QString& folder, const QString& name) {
  auto* tree = Tree(w);
  auto* model = Model(w);
  QModelIndex found;
  const bool loaded = QTest::qWaitFor([&] {
    const QModelIndex root = model->index(folder);
    for (int row = 0; row < model->rowCount(root); ++row)
      if (model->fileName(model->index(row, 0, root)) == name) {
        found = model->index(row, 0, root);
        return true;
      }
    return false;
  }, 5000);
  if (loaded) tree->setCurrentIndex(found);
  return loaded;
}

bool HasEntry(QWidget* w, const QString& folder, const QString& name) {
  auto* model = Model(w);
  const QModelIndex root = model->index(folder);
  for (int row = 0; row < model->rowCount(root); ++row)
    if (model->fileName(model->index(row, 0, root)) == name) return true;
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

TEST_F(ChoosePathTest, FolderChosenInTheTreeOpenedAtTheStartFolder) {
  QString title, prompt, opened;
  bool okWithFile = true, okWithFolder = false, okAtStart = false;
  WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    prompt = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    opened = Current(w);
    okAtStart = Button(w, QStringLiteral("OKButton"))->isEnabled();
    EXPECT_TRUE(SelectEntry(w, Dir.path(), QStringLiteral("Теории")));
    // files are not even listed in the folder tree
    okWithFile = HasEntry(w, Dir.path(), QStringLiteral("ELP1"));
    okWithFolder = Button(w, QStringLiteral("OKButton"))->isEnabled();
    Click(w, QStringLiteral("OKButton"));
  });
  QString start = Dir.path(), path;
  ASSERT_TRUE(ChooseFolder(QString(), QString(), start, path));
  EXPECT_EQ(title, QStringLiteral("Дерево папок или файлов"));
  EXPECT_EQ(prompt, QStringLiteral("Выберите папку:"));
  EXPECT_EQ(opened, Dir.path());  // the start folder itself may be taken
  EXPECT_TRUE(okAtStart);
  EXPECT_FALSE(okWithFile);
  EXPECT_TRUE(okWithFolder);
  EXPECT_EQ(QDir::fromNativeSeparators(path), Dir.filePath(QStringLiteral("Теории")));
  EXPECT_EQ(QDir::fromNativeSeparators(start), Dir.path());
}

TEST_F(ChoosePathTest, FileChooserAcceptsFilesOnly) {
  bool okWithFolder = true;
  QString prompt;
  WhenModal([&](QWidget* w) {
    prompt = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    EXPECT_TRUE(SelectEntry(w, Dir.path(), QStringLiteral("Теории")));
    okWithFolder = Button(w, QStringLiteral("OKButton"))->isEnabled();
    EXPECT_TRUE(SelectEntry(w, Dir.path(), QStringLiteral("ELP1")));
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
    SelectEntry(w, Dir.path(), QStringLiteral("Теории"));
    Click(w, QStringLiteral("CancelButton"));
  });
  QString start = Dir.path(), path = QStringLiteral("прежний");
  EXPECT_FALSE(ChooseFolder(QString(), QStringLiteral("Папка VSOP87:"), start, path));
  EXPECT_EQ(path, QStringLiteral("прежний"));
  EXPECT_EQ(start, Dir.path());
}

// The chooser is not shut in the folder it opens at: "Вверх" climbs to the
// folder that holds it and on to the top, and the folders above are in the
// tree to be clicked.
TEST_F(ChoosePathTest, FolderChooserGoesUpFromTheStartFolder) {
  const QString start = Dir.filePath(QStringLiteral("Теории"));
  const QString above = QFileInfo(Dir.path()).absolutePath();
  QStringList climbed;
  bool upAtTop = true, aboveInTree = false;
  WhenModal([&](QWidget* w) {
    QPushButton* up = Button(w, QStringLiteral("UpButton"));
    climbed << Current(w);
    up->click();
    climbed << Current(w);
    up->click();
    climbed << Current(w);
    // The folder above holds the temporary folder as an entry of the tree.
    aboveInTree = QTest::qWaitFor([&] { return HasEntry(w, above, QFileInfo(Dir.path()).fileName()); }, 5000);
    for (int k = 0; k < 64 && up->isEnabled(); ++k) up->click();
    upAtTop = up->isEnabled();
    climbed << Current(w);
    // Back to the temporary folder, chosen by a click as a user would.
    Tree(w)->setCurrentIndex(Model(w)->index(Dir.path()));
    Click(w, QStringLiteral("OKButton"));
  });
  QString folder = start, path;
  ASSERT_TRUE(ChooseFolder(QString(), QString(), folder, path));
  ASSERT_EQ(climbed.size(), 4);
  EXPECT_EQ(climbed[0], start);
  EXPECT_EQ(climbed[1], Dir.path());
  EXPECT_EQ(climbed[2], above);
  EXPECT_TRUE(QDir(climbed[3]).isRoot()) << climbed[3].toStdString();
  EXPECT_FALSE(upAtTop);
  EXPECT_TRUE(aboveInTree);
  EXPECT_EQ(QDir::fromNativeSeparators(path), Dir.path());
}

}  // namespace
