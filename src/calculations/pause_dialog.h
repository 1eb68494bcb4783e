// TForm18 "Вычисления приостановлены...": the pause dialog of a long report.
// It counts ten seconds down and stops the report by itself unless the user
// answers first.
#pragma once

#include "dialogs/form_n.h"

class QLabel;
class QPushButton;
class QTimer;

class TForm18 : public TFormN {
 public:
  // sec: the estimated duration of the whole report, seconds.
  explicit TForm18(double sec, QWidget* parent = nullptr);

  // One tick of the countdown (also run once when the dialog opens).
  void Timer1Timer();
  void Button1Click();  // "Продолжить"
  void Button2Click();  // "Отмена"

  // 0 go on, 1 stopped by the user, 2 stopped automatically.
  int Result = 0;
  int Counter = 10;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QTimer* Timer1 = nullptr;
};

// Shows the dialog modally and returns its result (0, 1 or 2).  Closing it
// from the title bar counts as "Продолжить".
int Form18Open(double sec, QWidget* parent = nullptr);
