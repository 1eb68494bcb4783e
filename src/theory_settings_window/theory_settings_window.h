// TForm11 "Основные настройки": the planetary and lunar theories, the
// computation options (light time, nutation, parallax, equinox) and, for the
// file theories, the folder of the coefficient files, the memory mode, the
// web servers and the download of the files.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "common/list_files.h"
#include "theories/service/astro_options.h"
#include "theory_data/theory_files.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

class TForm11 : public QDialog {
 public:
  explicit TForm11(QWidget* parent = nullptr);

  // Puts the options into the controls (the handlers of the equinox, the
  // lunar and the planetary theory run in this order).
  void SetOptions(const TAstroTr& at);
  // The options as the controls show them.
  TAstroTr Options() const;

  // Loads the theory part of the window for a theory (none: the
  // Montenbruck–Pfleger theories, which have no files).
  void slLoad(std::optional<TFileTheory> theory);
  // Recounts the missing files and shows the count.
  void Label3Caption();

  void RadioGroup1Click();
  void RadioGroup2Click();
  void RadioGroup3Click();
  void Button1Click();  // "Скачать"
  void Button2Click();  // "Обзор..."
  void Button3Click();  // "Справка..."
  void Button4Click();  // "..." of the equinox
  void Button5Click();  // "OK"
  void Button7Click();  // "Сохранить"
  void BitBtn1Click();  // "Очистить память"

  // Where the theories' settings files are and which server is the
  // program's own (defaults: the program folder and "UpdateServer").
  QString ProgramFolderPath;
  QString OwnServerFolder;
  // Stall time-out and overall deadline of each file's download.
  int StallTimeoutMs = 30000;
  int DeadlineMs = 30 * 60 * 1000;
  // Folder chooser of "Обзор..." (the shared one when empty): start folder
  // in, chosen folder out; false when cancelled.
  std::function<bool(QString& folder)> ChooseFolderHook;

  // Window state.
  std::optional<TFileTheory> Theory;
  QString SettingsFileName;
  TStringList SettingsList;
  QStringList FileList;
  int FilesCount = 0;
  int MissingCount = 0;
  bool Downloading = false;
  bool CancelRequested = false;
  QStringList LastFailures;  // "name: reason" of the last download

  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RadioGroup1Items[4] = {};
  QGroupBox* RadioGroup2 = nullptr;
  QRadioButton* RadioGroup2Items[2] = {};
  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button2 = nullptr;
  QLabel* Label3 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* Button3 = nullptr;
  QToolButton* BitBtn1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QGroupBox* RadioGroup3 = nullptr;
  QRadioButton* RadioGroup3Items[2] = {};
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  // Shown while files download.
  QLabel* ProgressLabel = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* CancelButton = nullptr;

 public:
  void reject() override;

 private:
  int PlanetItem() const;
  void EnableTheoryControls();
  void SetDownloading(bool on);
  QString ResolvedFolder() const;

  bool m_loading = false;  // controls being filled: no "changed" handling
};

// The help page of the window, with the program folder where relative
// folders lie.
QString TheorySettingsHelpHtml(const QString& programFolder);

// Shows the window modally with the options; true when closed with OK (at
// then holds the new options, and with save they are also written to the
// program's settings).
bool Form11Show(TAstroTr& at, bool save);

// The window filled with the options and the theory part of the planetary
// theory, not shown (for pictures of it).
std::unique_ptr<TForm11> CreateTheorySettingsWindow(const TAstroTr& at);
