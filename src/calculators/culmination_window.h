// TForm26 "Высота светила в кульминации": the altitude of an object at its
// upper or lower culmination, the observer's latitude or the object's
// declination from the other two, with the formula used and the meridian
// section of the celestial sphere.
#pragma once

#include <QDialog>

#include "calculators/culmination_altitude.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QPainter;

class TForm26 : public QDialog {
 public:
  explicit TForm26(QWidget* parent = nullptr);

  void Calculate();
  TCulminationKind Kind() const;
  TCulminationTarget Target() const;

  QGroupBox* RadioGroup1Box = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;  // upper / lower
  QButtonGroup* RadioGroup2 = nullptr;  // h, phi, delta
  QWidget* Image1 = nullptr;            // the names of the inputs
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* Label1 = nullptr;             // "Только ..." beside Edit1
  QLabel* Label2 = nullptr;             // beside Edit2
  QPushButton* Button1 = nullptr;
  TCulminationResult Result;
  // A refused entry: its message in place of the formulas, and no result.
  QString Refusal;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawFormulas(QPainter& p);
  void DrawDiagram(QPainter& p);
};
