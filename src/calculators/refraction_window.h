// TForm16 "Атмосферная рефракция": a typed altitude taken once as the true
// and once as the apparent altitude, with the correction for refraction at
// the typed temperature and pressure.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm16 : public QDialog {
 public:
  explicit TForm16(QWidget* parent = nullptr);

  void Button1Click();

  QLineEdit* Edit1 = nullptr;       // temperature, degC
  QRadioButton* RadioButton1 = nullptr;  // millimetres of mercury
  QLineEdit* Edit2 = nullptr;
  QRadioButton* RadioButton2 = nullptr;  // millibars (hPa)
  QLineEdit* Edit3 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;   // altitude
  QLabel* Label5 = nullptr;         // apparent altitude
  QLabel* Label6 = nullptr;         // its correction
  QLabel* Label7 = nullptr;         // true altitude
  QLabel* Label8 = nullptr;         // its correction
  QPushButton* Button1 = nullptr;
};
