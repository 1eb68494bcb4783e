// TReportOptionsDialog: what the "Выбор параметров" dialogs of the
// perihelion report (TForm19) and of the elongations over a span (TForm20)
// share: the prompt and list of objects at the top, "Выводить" and its check
// boxes, "OK" and "Отмена", the row layout and the check of the chosen object.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "dialogs/form_n.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

class TReportOptionsDialog : public TFormN {
 public:
  QComboBox* ComboBox1 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

  // The message of an empty choice (the program's dialog by default).
  std::function<void(const QString&)> InfoBox;

 protected:
  // The dialog's Label1 (the prompt) and ComboBox1 (the objects, the one at
  // current chosen).
  TReportOptionsDialog(const QString& objectName, const QString& prompt, const QStringList& objects, int current,
                       QWidget* parent);

  // A plain label as wide as its text, and a check box as wide as its caption.
  QLabel* AddLabel(const QString& name, const QString& text);
  QCheckBox* AddBox(const QString& name, const QString& text, bool checked);
  // "OK" (the default button, calling ok) and "Отмена", created after the
  // dialog's own fields.
  void AddButtons(const std::function<void()>& ok);

  // The dialog's label "Label<n>".
  QLabel* Label(int n) const;
  // Places the widgets left to right from left at top, 8 pixels apart (a
  // label 2 pixels lower); returns the right edge plus the last gap.
  static int Row(const QList<QWidget*>& widgets, int left, int top);
  // Places the prompt and the list; returns the width the dialog needs for
  // them, at least its design's width.
  int PlaceObjects(int designWidth);
  // The client size and the buttons at the right, at the top given.
  void FinishLayout(int width, int height, int buttonsTop);

  // The chosen object's name; false, after the message, when none is chosen.
  bool ChosenName(QString& name);
};
