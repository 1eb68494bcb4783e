// "Настройки программы": the sky map's colours and switches, the star memory
// mode, the observer's place and time zone, the step of the date keys, and
// the ways to the city list, the ΔT window and the theories' settings.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "common/list_files.h"
#include "observer_settings/observer_settings_values.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TGeoPairFields;

class TObserverSettingsWindow : public QDialog {
 public:
  explicit TObserverSettingsWindow(const TObserverSettings& values, QWidget* parent = nullptr);
  ~TObserverSettingsWindow() override;

  // The values as the window holds them (after "OK": as they were stored).
  const TObserverSettings& Values() const { return m_values; }
  // Whether "OK" took a place the user changed (else the old place stays).
  bool PlaceChanged() const { return m_placeChanged; }

  void ColourClick(int index);
  void Button21Click();   // "..."
  void Button22Click();   // "<- Авто"
  void Button13Click();   // "Список городов..."
  void Button91Click();   // "Поправка времени..."
  void Button92Click();   // "Основные настройки..."
  bool Button101Click();  // "OK": false when the window stays open

  // The city list: true when a city was chosen, with the display texts of
  // its place and zone.
  std::function<bool(double longitude, double latitude, double zone, QString& lonText, QString& latText,
                     QString& zoneText)>
      OpenCityList;
  std::function<void()> OpenDeltaT;
  std::function<void()> OpenMainSettings;
  // Stores the values on "OK" (placeChanged: see PlaceChanged).
  std::function<void(const TObserverSettings&, bool placeChanged)> Store;
  // The colour chooser (the platform's unless replaced): invalid when
  // cancelled.
  std::function<QColor(const QColor&)> ChooseColour;
  // The computer's standard offset from UTC in hours.
  std::function<double()> SystemZone;

  QPushButton* ColourButtons[17] = {};
  QLabel* Swatches[17] = {};
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button13 = nullptr;
  QPushButton* Button21 = nullptr;
  QPushButton* Button22 = nullptr;
  QPushButton* Button91 = nullptr;
  QPushButton* Button92 = nullptr;
  QPushButton* Button101 = nullptr;
  QPushButton* Button102 = nullptr;

 private:
  void ShowSwatch(int index);

  TObserverSettings m_values;
  int m_colours[17] = {};
  std::unique_ptr<TGeoPairFields> m_pair;
  bool m_placeChanged = false;
};

// Where the settings window reaches the rest of the program.
struct TObserverSettingsLinks {
  TStringList* settingsList = nullptr;
  QString settingsFile;
  TStringList* cityLines = nullptr;
  QString cityFile;
  TStringList* deltaTLines = nullptr;
  QString deltaTFile;
  const int* polinom = nullptr;  // the setting "Polinom", read when the ΔT window opens
  std::function<void(int)> degreeChanged;   // a new ΔT polynomial degree
  std::function<void()> deltaTReloaded;     // the ΔT table was read again
  std::function<void()> mainSettings;       // "Основные настройки..."
};

// Opens the window modally; on "OK" the values are taken and written to the
// settings (a failed write is reported) and true is returned.
bool ShowObserverSettings(TObserverSettings& values, const TObserverSettingsLinks& links, QWidget* parent);
