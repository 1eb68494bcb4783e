// "Движение небесных объектов": the start date, step, direction, timer
// interval and followed body of the map's animation.  The dialog only reads
// and checks its fields; the main window applies the result.
#pragma once

#include <functional>

#include "dialogs/form_n.h"
#include "skymap/sky_path.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TAnimationDialog : public TFormN {
 public:
  explicit TAnimationDialog(QWidget* parent = nullptr);

  // Fills the fields for the moment and the coordinate system shown.
  void Prepare(double currentJd, double utc, int coordinateSystem);
  // Shows the dialog; true after a successful "Запуск" with `start` filled.
  bool Open(TAnimationStart& start);
  // Checks the fields; on success fills Result and closes, otherwise shows
  // the message and stays open.
  void StartClick();
  // "...": the date picker on the current local moment.
  void PickClick();

  QLineEdit* MaskEdit1 = nullptr;  // start date
  QPushButton* DateButton = nullptr;
  QLineEdit* Edit1 = nullptr;      // step
  QRadioButton* RadioButton1 = nullptr;  // "час"
  QRadioButton* RadioButton2 = nullptr;  // "день"
  QCheckBox* CheckBox1 = nullptr;  // backwards
  QLineEdit* Edit2 = nullptr;      // interval, ms
  QComboBox* ComboBox1 = nullptr;  // followed body
  QPushButton* StartButton = nullptr;
  QPushButton* CancelButton = nullptr;
  TAnimationStart Result;

  // The error message and the date picker (the program's dialogs by default;
  // tests replace them).
  std::function<void(const QString&)> ErrorBox;
  std::function<double(double localJd)> PickDay;

 private:
  double m_localJd = 0;
  double m_utc = 0;
};
