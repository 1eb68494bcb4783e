// TForm19 "Выбор параметров": the body and the columns of the perihelion
// report.  The window keeps one instance, so the choices stay between runs;
// the decimals are also kept as per-user values.  It can be created on its
// own (no window needed), e.g. to show it for a picture of the program.
#pragma once

#include <functional>

#include "calculations/perihelion_report.h"
#include "calculations/report_options_dialog.h"

class QCheckBox;
class QSpinBox;

class TForm19 : public TReportOptionsDialog {
 public:
  explicit TForm19(QWidget* parent = nullptr);

  // Shows the dialog; true after a successful "OK" with res filled (and the
  // decimals written to the per-user values).
  bool Open(TResult19& res);
  // Checks the choice; on success fills Result and closes the dialog.
  void OKClick();

  QCheckBox* CheckBox1 = nullptr;  // "Расстояние [а.е.]"
  QCheckBox* CheckBox2 = nullptr;  // "[км]"
  QCheckBox* CheckBox3 = nullptr;  // "в скобках"
  QCheckBox* CheckBox4 = nullptr;  // "Эксцентриситет"
  QCheckBox* CheckBox5 = nullptr;  // "Среднее расстояние"
  QSpinBox* SpinEdit1 = nullptr;   // decimals of au
  QSpinBox* SpinEdit2 = nullptr;   // decimals of km
  TResult19 Result;

 private:
  void LayOut();
};
