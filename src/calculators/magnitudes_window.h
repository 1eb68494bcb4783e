// TForm21 "Звездные величины": apparent and absolute magnitude, distance or
// parallax of a star, and its luminosity against its absolute magnitude,
// each formula shown large with the edits set into a second copy of it.
#pragma once

#include <QDialog>

#include "calculators/magnitudes.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm21 : public QDialog {
 public:
  explicit TForm21(QWidget* parent = nullptr);

  // "Вычислить": reads the inputs into the state and writes both results.
  void Button1Click();
  // The first choice changed (also after the parallax box and at creation).
  void RadioGroup1Click();
  void CheckBox1Click();
  void RadioGroup3Click();

  TMagnitudeChoice Choice() const;
  bool Parallax() const;
  TDistanceUnit Unit() const;
  TLuminosityChoice LuminosityChoice() const;

  // State.
  double m = 3, M = 0, D = 2300, p = 1 / 2300.0, ML = -8.8, L = 0;

  QButtonGroup* RadioGroup1 = nullptr;  // M, m, D or p
  QCheckBox* CheckBox1 = nullptr;
  QGroupBox* RadioGroup2Box = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;  // unit
  QButtonGroup* RadioGroup3 = nullptr;  // L or M
  QLabel* Label1 = nullptr;   // formula
  QLabel* Label2 = nullptr;   // its exponent
  QLabel* Label3 = nullptr;   // the formula with blanks
  QLabel* Label4 = nullptr;   // the exponent with blanks
  QLabel* Label5 = nullptr;   // parallax note
  QLabel* Label6 = nullptr;   // luminosity formula
  QLabel* Label7 = nullptr;   // its exponent
  QLabel* Label8 = nullptr;   // luminosity formula with the blank
  QLabel* Label9 = nullptr;   // "5 —" above the blank
  QLabel* Label10 = nullptr;  // reference
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void Compute();
  void LayOutFirst();
  void LayOutLuminosity();
  // The two formulas with inputs that were read.
  void SolveFirstRow(double a, double b);
  void SolveLuminosityRow(double lum);
};
