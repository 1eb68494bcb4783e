// TForm20 "Выбор параметров": the body, the columns and the step of the
// elongations over the span.  The window keeps one instance, so the choices
// stay between runs.  It can be created on its own (no window needed), e.g.
// to show it for a picture of the program.
#pragma once

#include <functional>

#include "calculations/elongation_span_report.h"
#include "calculations/report_options_dialog.h"

class QCheckBox;
class QLineEdit;

class TForm20 : public TReportOptionsDialog {
 public:
  explicit TForm20(QWidget* parent = nullptr);

  // Shows the dialog; true after a successful "OK" with res filled.
  bool Open(TResult20& res);
  // Checks the choice and the step; on success fills Result and closes.
  void OKClick();

  QCheckBox* CheckBox1 = nullptr;  // "элонгацию"
  QCheckBox* CheckBox2 = nullptr;  // "фазовый угол"
  QCheckBox* CheckBox3 = nullptr;  // "фазу"
  QCheckBox* CheckBox4 = nullptr;  // "разность долгот"
  QLineEdit* Edit1 = nullptr;      // days of the step
  QLineEdit* MaskEdit1 = nullptr;  // time of the step, "hh:mm:ss"
  TResult20 Result;

  // The message of a wrong step (the program's dialog by default; tests
  // replace it and InfoBox).
  std::function<void(const QString&)> ErrorBox;

 private:
  void LayOut();
};
