// TForm14 "Преобразование одних координат в другие": stores a radius vector
// with its centre, frame and equinox, and converts it to another.
#pragma once

#include <QDateTime>
#include <QDialog>

#include "calculators/coordinate_conversion.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm14 : public QDialog {
 public:
  explicit TForm14(QWidget* parent = nullptr, const QDateTime& now = QDateTime::currentDateTime());

  void Button1Click();  // "..." beside the epoch
  void Button2Click();  // "Записать данные радиуса-вектора"
  void Button3Click();  // "Вывести новые данные"
  void MaskEdit1Change();
  void Edit2Change();
  void ReadVector();
  bool Polar() const;

  double JD = 2451545.0;
  TVector3 Input;
  TStoredVector Stored;

  QLineEdit* Edit1 = nullptr;  // epoch year
  QPushButton* Button1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* Edit2 = nullptr;  // Julian day
  QLabel* Label3 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;  // helio / geo
  QButtonGroup* RadioGroup2 = nullptr;  // ecliptic / equatorial
  QButtonGroup* RadioGroup3 = nullptr;  // rectangular / polar
  QLineEdit* Edits[3] = {};
  QLabel* Names[3] = {};
  QLabel* Values[3] = {};
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QLabel* Label10 = nullptr;  // frame line
  QLabel* Label11 = nullptr;  // record
};
