// TForm20 "Выбор параметров": the body, the columns and the step of the
// elongations over the span.  The window keeps one instance, so the choices
// stay between runs.  It can be created on its own (no window needed), e.g.
// to show it for a picture of the program.
#pragma once

#include <functional>

#include "calculations/elongation_span_report.h"
#include "dialogs/form_n.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TForm20 : public TFormN {
 public:
  explicit TForm20(QWidget* parent = nullptr);

  // Shows the dialog; true after a successful "OK" with res filled.
  bool Open(TResult20& res);
  // Checks the choice and the step; on success fills Result and closes.
  void OKClick();

  QComboBox* ComboBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // "элонгацию"
  QCheckBox* CheckBox2 = nullptr;  // "фазовый угол"
  QCheckBox* CheckBox3 = nullptr;  // "фазу"
  QCheckBox* CheckBox4 = nullptr;  // "разность долгот"
  QLineEdit* Edit1 = nullptr;      // days of the step
  QLineEdit* MaskEdit1 = nullptr;  // time of the step, "hh:mm:ss"
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  TResult20 Result;

  // The messages (the program's dialogs by default; tests replace them).
  std::function<void(const QString&)> InfoBox;
  std::function<void(const QString&)> ErrorBox;

 private:
  void LayOut();
};
