#include "calculations/perihelion_options_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "common/settings_store.h"

namespace {

const QString kAeKey = QStringLiteral("Form19SpinEdit1Value");
const QString kKmKey = QStringLiteral("Form19SpinEdit2Value");

QSpinBox* AddSpin(QWidget* parent, const QString& name, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(0, 15);
  spin->setValue(std::clamp(value, 0, 15));
  spin->resize(44, 20);
  return spin;
}

}  // namespace

TForm19::TForm19(QWidget* parent)
    : TReportOptionsDialog(
          QStringLiteral("Form19"),
          QStringLiteral("Выберите объект, который хотите рассчитать моменты прохождения перигелия/афелия:"),
          PerihelionObjectNames(), 3 /* "Земля" */, parent) {
  const TResult19 d;
  AddLabel(QStringLiteral("Label2"), QStringLiteral("Выводить"));
  CheckBox1 = AddBox(QStringLiteral("CheckBox1"), QStringLiteral("Расстояние [а.е.]"), d.rae);
  CheckBox2 = AddBox(QStringLiteral("CheckBox2"), QStringLiteral("[км]"), d.rkm);
  CheckBox3 = AddBox(QStringLiteral("CheckBox3"), QStringLiteral("в скобках"), d.Skobka);
  CheckBox4 = AddBox(QStringLiteral("CheckBox4"), QStringLiteral("Эксцентриситет"), d.exc);
  CheckBox5 = AddBox(QStringLiteral("CheckBox5"), QStringLiteral("Среднее расстояние"), d.srr);
  AddLabel(QStringLiteral("Label3"), QStringLiteral("Точность значений (цифр после запятой):"));
  AddLabel(QStringLiteral("Label4"), QStringLiteral("а.е.:"));
  SpinEdit1 = AddSpin(this, QStringLiteral("SpinEdit1"), static_cast<int>(ReadRegistryInteger(kAeKey, d.ae)));
  AddLabel(QStringLiteral("Label5"), QStringLiteral("км:"));
  SpinEdit2 = AddSpin(this, QStringLiteral("SpinEdit2"), static_cast<int>(ReadRegistryInteger(kKmKey, d.km)));

  AddButtons([this] { OKClick(); });
  LayOut();
}

void TForm19::LayOut() {
  // The design's 472 x 160, wider when the captions need it in the font at hand.
  int width = PlaceObjects(472);
  Label(2)->move(8, 56);
  const int boxes = Label(2)->width() + 16;
  width = std::max(width, Row({CheckBox1, CheckBox2, CheckBox3}, boxes, 54) + 8);
  width = std::max(width, Row({CheckBox4, CheckBox5}, boxes, 74) + 8);
  width = std::max(width, Row({Label(3), Label(4), SpinEdit1, Label(5), SpinEdit2}, 8, 102) + 8);
  FinishLayout(width, 160, 128);
}

void TForm19::OKClick() {
  QString name;
  if (!ChosenName(name)) return;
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
