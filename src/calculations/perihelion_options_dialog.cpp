#include "calculations/perihelion_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "common/settings_store.h"
#include "dialogs/message_dialog.h"

namespace {

const QString kAeKey = QStringLiteral("Form19SpinEdit1Value");
const QString kKmKey = QStringLiteral("Form19SpinEdit2Value");

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->resize(label->sizeHint().width(), 16);
  return label;
}

QCheckBox* AddBox(QWidget* parent, const QString& name, const QString& text, bool checked) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  box->resize(box->sizeHint().width(), 18);
  return box;
}

QSpinBox* AddSpin(QWidget* parent, const QString& name, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(0, 15);
  spin->setValue(std::clamp(value, 0, 15));
  spin->resize(44, 20);
  return spin;
}

}  // namespace

TForm19::TForm19(QWidget* parent) : TFormN(QStringLiteral("Выбор параметров"), parent) {
  setObjectName(QStringLiteral("Form19"));
  const TResult19 d;
  AddLabel(this, QStringLiteral("Label1"),
           QStringLiteral("Выберите объект, который хотите рассчитать моменты прохождения перигелия/афелия:"));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMaxVisibleItems(20);
  ComboBox1->addItems(PerihelionObjectNames());
  ComboBox1->setCurrentIndex(3);  // "Земля"
  ComboBox1->resize(200, 22);
  AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Выводить"));
  CheckBox1 = AddBox(this, QStringLiteral("CheckBox1"), QStringLiteral("Расстояние [а.е.]"), d.rae);
  CheckBox2 = AddBox(this, QStringLiteral("CheckBox2"), QStringLiteral("[км]"), d.rkm);
  CheckBox3 = AddBox(this, QStringLiteral("CheckBox3"), QStringLiteral("в скобках"), d.Skobka);
  CheckBox4 = AddBox(this, QStringLiteral("CheckBox4"), QStringLiteral("Эксцентриситет"), d.exc);
  CheckBox5 = AddBox(this, QStringLiteral("CheckBox5"), QStringLiteral("Среднее расстояние"), d.srr);
  AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Точность значений (цифр после запятой):"));
  AddLabel(this, QStringLiteral("Label4"), QStringLiteral("а.е.:"));
  SpinEdit1 = AddSpin(this, QStringLiteral("SpinEdit1"), static_cast<int>(ReadRegistryInteger(kAeKey, d.ae)));
  AddLabel(this, QStringLiteral("Label5"), QStringLiteral("км:"));
  SpinEdit2 = AddSpin(this, QStringLiteral("SpinEdit2"), static_cast<int>(ReadRegistryInteger(kKmKey, d.km)));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  OKButton->resize(80, 25);
  CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->resize(80, 25);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
  LayOut();

  InfoBox = [](const QString& text) { ShowInfo(QString(), text); };
}

void TForm19::LayOut() {
  // The design's 472 x 160, wider when the captions need it in the font at hand.
  const auto label = [this](int n) { return findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); };
  const auto row = [](const QList<QWidget*>& widgets, int left, int top) {
    int x = left;
    for (QWidget* w : widgets) {
      w->move(x, top + (qobject_cast<QLabel*>(w) != nullptr ? 2 : 0));
      x += w->width() + 8;
    }
    return x;
  };
  label(1)->move(8, 6);
  ComboBox1->move(8, 24);
  int width = std::max(472, label(1)->width() + 16);
  label(2)->move(8, 56);
  const int boxes = label(2)->width() + 16;
  width = std::max(width, row({CheckBox1, CheckBox2, CheckBox3}, boxes, 54) + 8);
  width = std::max(width, row({CheckBox4, CheckBox5}, boxes, 74) + 8);
  width = std::max(width, row({label(3), label(4), SpinEdit1, label(5), SpinEdit2}, 8, 102) + 8);
  SetClientSize(width, 160);
  OKButton->move(width - 176, 128);
  CancelButton->move(width - 90, 128);
}

void TForm19::OKClick() {
  const QString name = ComboBox1->currentText();
  if (ComboBox1->currentIndex() < 0 || name.isEmpty()) {
    InfoBox(QStringLiteral("Пожалуйста, выберите объект!"));
    return;
  }
  TResult19 r;
  r.Name = name;
  r.rae = CheckBox1->isChecked();
  r.rkm = CheckBox2->isChecked();
  r.Skobka = CheckBox3->isChecked();
  r.exc = CheckBox4->isChecked();
  r.srr = CheckBox5->isChecked();
  r.ae = static_cast<std::uint8_t>(SpinEdit1->value());
  r.km = static_cast<std::uint8_t>(SpinEdit2->value());
  Result = r;
  accept();
}

bool TForm19::Open(TResult19& res) {
  if (ShowModalCentred() != QDialog::Accepted) return false;
  WriteRegistryInteger(kAeKey, Result.ae);
  WriteRegistryInteger(kKmKey, Result.km);
  res = Result;
  return true;
}
