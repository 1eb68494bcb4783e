// TForm25 "Синодический период": the synodic period of a planet, its
// sidereal period or the Earth's, with the relation and the solved formula
// drawn beside the controls.
#pragma once

#include <QDialog>

#include "calculators/synodic_period.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm25 : public QDialog {
 public:
  explicit TForm25(QWidget* parent = nullptr);

  void Calculate();
  TSynodicConfiguration Configuration() const;
  TSynodicTarget Target() const;

  QButtonGroup* RadioGroup1 = nullptr;  // "Конфигурация:"
  QButtonGroup* RadioGroup2 = nullptr;  // "Вычислить:"
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button1 = nullptr;
  TSynodicResult Result;  // of the last computation

 protected:
  void paintEvent(QPaintEvent* event) override;
};
