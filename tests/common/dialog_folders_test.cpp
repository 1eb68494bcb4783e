// Where the file dialogs start: the documents folder (or the home folder
// when there is none), then the folder of the file chosen last while it
// exists.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/dialog_folders.h"

TEST(DialogFolders, DocumentsThenTheLastFolderWhileItExists) {
  ForgetDialogFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString expected = QDir(documents).exists() ? documents : QDir::homePath();
  EXPECT_EQ(DialogStartFolder(), expected);
  EXPECT_EQ(DialogStartPath(QStringLiteral("Карта.png")), QDir(expected).filePath(QStringLiteral("Карта.png")));
  {
    QTemporaryDir chosen;
    RememberDialogFolder(chosen.filePath(QStringLiteral("отчет.pdf")));
    EXPECT_EQ(DialogStartFolder(), chosen.path());
    // Only the name of a proposed path is kept: never the program folder's.
    EXPECT_EQ(DialogStartPath(QStringLiteral("/somewhere/hidden/Вычисления.pdf")),
              QDir(chosen.path()).filePath(QStringLiteral("Вычисления.pdf")));
    RememberDialogFolder(QString());  // a cancelled dialog changes nothing
    EXPECT_EQ(DialogStartFolder(), chosen.path());
  }
  // The folder was removed since: back to the documents.
  EXPECT_EQ(DialogStartFolder(), expected);
  ForgetDialogFolder();
}
