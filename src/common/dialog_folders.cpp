/*
 * Picks the folder for file dialogs from one program-wide remembered folder, which lives only as
 * long as the process.
 */
#include "common/dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString g_lastFolder;

}  // namespace

QString DialogStartFolder() {
  // Checked at each call, since the folder may have been deleted or unmounted since it was
  // remembered.
  if (!g_lastFolder.isEmpty() && QFileInfo(g_lastFolder).isDir()) return g_lastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString DialogStartPath(const QString& fileName) {
  // Only the last path component is kept, so a proposed "maps/Карта.png" still lands in the start
  // folder.
  return QDir(DialogStartFolder()).filePath(QFileInfo(fileName).fileName());
}

void RememberDialogFolder(const QString& chosenFile) {
  if (chosenFile.isEmpty()) return;
  g_lastFolder = QFileInfo(chosenFile).absolutePath();
}

void ForgetDialogFolder() { g_lastFolder.clear(); }
