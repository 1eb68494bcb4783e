// The notepad: a plain-text editor window with "Файл", "Размер" and
// "Справка" menus and a status bar showing the file it edits.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

#include "common/list_files.h"

class QAction;
class QLabel;
class QPlainTextEdit;

// The name "Сохранить как..." writes to: the chosen name with ".txt"
// appended unless it already ends in "txt" (any letter case).
QString NotepadSaveName(const QString& chosen);

// What "Справка" / "О программе..." opens, given the notepad window.  With no
// handler installed the item is disabled.
void SetNotepadAboutHandler(std::function<void(QWidget*)> handler);

class TNotepad : public QMainWindow {
 public:
  explicit TNotepad(const QString& caption, const QStringList& lines, const QString& filePath,
                    QWidget* parent = nullptr);

  // The text area's lines.
  QStringList Lines() const;
  QString FilePath() const { return m_filePath; }
  int FontSize() const;

  // Menu commands.
  void CreateClick();   // "Создать"
  void OpenClick();     // "Открыть..."
  void SaveClick();     // "Сохранить"
  void SaveAsClick();   // "Сохранить как..."
  void OtherSizeClick();  // "Другой..."
  void SetFontSize(int points);

  // Reads a file into the text area.  A file that cannot be read changes
  // nothing (text and path stay) and is reported; false then.
  bool OpenFile(const QString& path);
  // Writes the text area to a file (atomically); the path shown becomes the
  // file's on success.  A failed write is reported; false then.
  bool SaveToFile(const QString& path);

  // The file choosers (the platform's dialogs unless replaced): the chosen
  // name, or empty when cancelled.
  std::function<QString(QWidget*)> ChooseOpenFile;
  std::function<QString(QWidget*)> ChooseSaveFile;
  // How failures are shown (the program's error message unless replaced).
  std::function<void(const QString&)> ReportError;
  // How "Другой..." asks for the size (InputNumber unless replaced).
  std::function<qint64(qint64 current)> AskFontSize;

  QPlainTextEdit* Memo = nullptr;
  QLabel* StatusPanel = nullptr;
  QAction* AboutItem = nullptr;

 private:
  void SetFilePath(const QString& path);

  QString m_filePath;
  ListFileEncoding m_encoding = ListFileEncoding::Windows1251;
};

// Opens the notepad on the lines and the file path (caption: empty for
// "Блокнот").  Modal: returns once the window is closed, and the lines become
// the text area's lines then.  Not modal: the window stays open on its own
// (freed when closed), the call returns at once and the lines become the
// text area's still unchanged lines.
void ShowNotepad(const QString& caption, QStringList& lines, bool modal, const QString& filePath,
                 QWidget* parent = nullptr);
