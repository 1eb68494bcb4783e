// TForm9 "Фазы Луны": the choice of the Moon's phases for the phase report.
// The window keeps one instance, so the boxes keep their state between runs.
#pragma once

#include "dialogs/form_n.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TForm9 : public TFormN {
 public:
  explicit TForm9(QWidget* parent = nullptr);

  // Shows the dialog; the selection bits (1 new Moon, 2 first quarter, 4 full
  // Moon, 8 last quarter) when "OK" was pressed, 0 when closed otherwise.
  unsigned Open();
  void Button1Click();

  unsigned Selection = 0;
  QLabel* Label1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QPushButton* Button1 = nullptr;
};
