// TForm12 "Юлианские дни": Julian day, modified Julian day and calendar date
// with the time of day, each row converted on "Вычислить".
#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm12 : public QDialog {
 public:
  // today: the date whose 0 h fills the edits at creation.
  explicit TForm12(QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

  void Button1Click();

  QLineEdit* Edit1 = nullptr;  // Julian day
  QLineEdit* Edit2 = nullptr;  // modified Julian day
  QLineEdit* Edit3 = nullptr;  // year
  QLineEdit* Edit4 = nullptr;  // month
  QLineEdit* Edit5 = nullptr;  // day
  QLineEdit* Edit6 = nullptr;  // hours
  QLabel* Label7 = nullptr;    // calendar of the Julian day
  QLabel* Label8 = nullptr;    // calendar of the MJD
  QLabel* Label9 = nullptr;    // JD and MJD of the calendar date
  QPushButton* Button1 = nullptr;

 private:
  void FitToFont(QLabel* label1, QLabel* label2, QLabel* label6);
};
