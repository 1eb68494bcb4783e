#include "calculations/pause_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "common/text_numbers.h"
#include "layout_check/fit_to_text.h"

namespace {

QString Fixed2(double v) {
  QString s = QString::asprintf("%.2f", v);
  s.replace(u'.', ReaderDecimalSeparator());
  return s;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(8, top, 386, 16);
  return label;
}

}  // namespace

TForm18::TForm18(double sec, QWidget* parent) : TFormN(QStringLiteral("Вычисления приостановлены..."), parent) {
  setObjectName(QStringLiteral("Form18"));
  SetClientSize(402, 128);
  Label1 = AddLabel(this, QStringLiteral("Label1"),
                    QStringLiteral("Продолжительность вычисления данной операции занимает %1 секунд.").arg(Fixed2(sec)),
                    8);
  Label2 = AddLabel(this, QStringLiteral("Label2"),
                    QStringLiteral("Для продолжения операции нажмите на кнопку \"Продолжить\"."), 28);
  Label3 = AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Для отмены операции нажмите на кнопку \"Отмена\"."),
                    44);
  Label4 = AddLabel(this, QStringLiteral("Label4"), QString(), 64);
  Button1 = new QPushButton(QStringLiteral("Продолжить"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(112, 92, 85, 25);
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Отмена"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(205, 92, 85, 25);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  // Wider than the design when the captions need it in the font at hand.
  int width = 402;
  for (QLabel* l : {Label1, Label2, Label3})
    width = std::max(width, l->sizeHint().width() + 16);
  for (QLabel* l : {Label1, Label2, Label3, Label4}) l->resize(width - 16, l->height());
  SetClientSize(width, 128);
  Button1->move(width / 2 - 89, 92);
  Button2->move(width / 2 + 4, 92);

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
  Timer1Timer();
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

void TForm18::Timer1Timer() {
  if (Counter - 1 >= 0) {
    --Counter;
    Label4->setText(QStringLiteral("Для отмены осталось %1 секунд...").arg(Counter));
    return;
  }
  Timer1->stop();
  Result = 2;
  done(QDialog::Rejected);
}

void TForm18::Button1Click() {
  Timer1->stop();
  Result = 0;
  done(QDialog::Accepted);
}

void TForm18::Button2Click() {
  Timer1->stop();
  Result = 1;
  done(QDialog::Rejected);
}

int Form18Open(double sec, QWidget* parent) {
  TForm18 form(sec, parent);
  form.ShowModalCentred();
  return form.Result;
}
