// "Путь объекта среди звезд": the first and last dates, the date marks and
// the body of the path drawn on the map.  The dialog only reads and checks
// its fields; the main window applies the result.
#pragma once

#include <functional>

#include "dialogs/form_n.h"
#include "skymap/sky_path.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPathDialog : public TFormN {
 public:
  explicit TPathDialog(QWidget* parent = nullptr);

  // Fills the fields for the moment and the coordinate system shown.
  void Prepare(double currentJd, double utc, int coordinateSystem);
  // Shows the dialog; true after a successful "Запуск" with `request` filled.
  bool Open(TPathRequest& request);
  // Checks the fields; on success fills Result and closes, otherwise shows
  // the message and stays open (Result untouched).
  void StartClick();
  // The two "..." buttons: 0 first date, 1 last date.
  void PickClick(int field);

  QLineEdit* MaskEdit1 = nullptr;  // first date
  QLineEdit* MaskEdit2 = nullptr;  // last date
  QPushButton* DateButton1 = nullptr;
  QPushButton* DateButton2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // "Показывать даты"
  QComboBox* ComboBox1 = nullptr;  // body
  QPushButton* StartButton = nullptr;
  QPushButton* CancelButton = nullptr;
  TPathRequest Result;

  std::function<void(const QString&)> ErrorBox;
  std::function<double(double localJd)> PickDay;

 private:
  double m_currentJd = 0;
  double m_utc = 0;
};

// Puts a moment into a date field: the date with the date mask, or the
// number without a mask outside the dates the field can show.
void SetDateField(QLineEdit* field, double jd);
// Reads a date field back (see ReadDateField).
TDateFieldValue DateFieldValue(const QString& label, const QLineEdit* field, double utc);
// The bodies of the dialogs' lists for a coordinate system.
QStringList PathBodyNames(int coordinateSystem);

// The two dialogs' parts: a plain label as wide as its text, a line edit and
// a button, at their places.
QLabel* AddDialogLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);
QLineEdit* AddDialogEdit(QWidget* parent, const QString& name, const QString& text, int left, int top, int w);
QPushButton* AddDialogButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int w);
// The hint at the left and beside it the key that does it, "Клавиша "Esc""
// in purple, on one line; returns the key's label.
QLabel* AddEscKeyHint(QWidget* parent, const QString& hintName, const QString& hint, const QString& keyName,
                      int top);
