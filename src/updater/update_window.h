// The window "Обновление программ": the addresses of the updater and of the
// program on the program's server, fetching the updater (checked against
// its signature) and starting it after the user agrees.
#pragma once

#include <QDialog>

#include "updater/updater_check.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormUpdate : public QDialog {
 public:
  explicit TFormUpdate(QWidget* parent = nullptr, const TUpdaterOptions& options = {});

  QLineEdit* updaterFolderEdit() const { return m_updaterFolder; }
  QLineEdit* programFolderEdit() const { return m_programFolder; }
  QLabel* statusLabel() const { return m_status; }

  // The buttons' actions; each reports its own result.
  TUpdaterResult Download();
  TUpdaterResult Start();
  bool SaveAndClose();

 private:
  TUpdaterOptions m_options;
  QLineEdit* m_updaterFolder = nullptr;
  QLineEdit* m_programFolder = nullptr;
  QLabel* m_status = nullptr;
  QPushButton* m_download = nullptr;
  QPushButton* m_start = nullptr;
};

// Opens the window modally.
void ShowUpdateWindow(QWidget* parent);
