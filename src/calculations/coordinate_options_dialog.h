// TForm17 "Выбор параметров": the object, the columns of the three frames,
// the step and the decimals of the coordinates over the span.  The window
// keeps one instance, so the choices stay between runs; the decimals are
// also kept as per-user values.
#pragma once

#include <QStringList>

#include <functional>

#include "calculations/coordinates_span_report.h"
#include "dialogs/form_n.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TForm17 : public TFormN {
 public:
  explicit TForm17(QWidget* parent = nullptr);

  // Fills the object list: the bodies and the named stars of the lines.
  void FillObjects(const QStringList& starLines);
  // Shows the dialog; true after a successful "OK" with res filled.
  bool Open(TResult17& res);

  // Places the controls by the widths their captions need.
  void LayOut();
  void ComboBox1Change();
  void CheckBox39Click();
  // Checks the choice; on success fills Result and closes the dialog.
  void OKClick();

  // Column boxes: [frame][T17 field in order], frames helio, geo, horizon.
  QCheckBox* Columns[3][12] = {};
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QCheckBox* CheckBox39 = nullptr;
  QCheckBox* CheckBox40 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  QSpinBox* SpinEdit2 = nullptr;
  QSpinBox* SpinEdit3 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  TResult17 Result;

  // The messages (the program's dialogs by default; tests replace them).
  std::function<void(const QString&)> InfoBox;
  std::function<void(const QString&)> ErrorBox;
};

// The three frames' columns as the boxes show them.
T17 ColumnsOf(QCheckBox* const boxes[12]);
