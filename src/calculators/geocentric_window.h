// TForm13 "Вычисление геоцентрических координат": the geocentric and
// horizontal coordinates of an object from the heliocentric vectors of the
// Earth and of the object, typed or filled in for a planet of the built-in
// series, with light time, nutation and parallax.
#pragma once

#include <QDateTime>
#include <QDialog>

#include "core/vector3.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm13 : public QDialog {
 public:
  // now: the local moment the date field starts with.
  explicit TForm13(QWidget* parent = nullptr, const QDateTime& now = QDateTime::currentDateTime());

  void ComboBox1Change();  // an object chosen
  void Button1Click();     // "Вычислить"
  void MaskEdit1Change();
  void Edit1Change();
  void ReadVectors();
  bool Polar() const;

  double JD = 2451545.0;
  TVector3 Earth, Object;

  QComboBox* ComboBox1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;  // date and time
  QLineEdit* Edit1 = nullptr;      // Julian day
  QLabel* Label3 = nullptr;        // its text
  QLineEdit* Edit2 = nullptr;      // longitude, degrees
  QLineEdit* Edit3 = nullptr;      // latitude
  QCheckBox* CheckBox1 = nullptr;  // light time
  QCheckBox* CheckBox2 = nullptr;  // nutation
  QCheckBox* CheckBox3 = nullptr;  // parallax
  QButtonGroup* RadioGroup1 = nullptr;  // input form
  QLineEdit* EarthEdits[3] = {};
  QLineEdit* ObjectEdits[3] = {};
  QLabel* EarthNames[3] = {};
  QLabel* ObjectNames[3] = {};
  QLabel* EarthValues[3] = {};
  QLabel* ObjectValues[3] = {};
  QPushButton* Button1 = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;  // ecliptic / equatorial
  QLabel* Label20 = nullptr;  // geocentric record
  QLabel* Label21 = nullptr;  // horizontal record
};
