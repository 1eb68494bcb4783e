#include "calculations/coordinate_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "calculations/report_objects.h"
#include "dialogs/body_combo.h"
#include "common/settings_store.h"
#include "common/text_dates.h"
#include "common/text_numbers.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"
#include "layout_check/fit_to_text.h"

namespace {

const char16_t* const kFrameLabels[3] = {u"Гелиоцентрические эклиптические координаты:",
                                         u"Геоцентрические экваториальные координаты:", u"Горизонтальные координаты:"};
const char16_t* const kFirstAngle[3] = {u"Долгота [° ' \"]", u"Восхождение [h ' \"]", u"Азимут [h ' \"]"};
const char16_t* const kSecondAngle[3] = {u"Широта [° ' \"]", u"Склонение [° ' \"]", u"Высота [° ' \"]"};

QString Caption(int frame, int field) {
  switch (field) {
    case 0: return QString::fromUtf16(kFirstAngle[frame]);
    case 2: return QString::fromUtf16(kSecondAngle[frame]);
    case 1: case 3: return QStringLiteral("[рад]");
    case 4: return QStringLiteral("Расстояние [а.е.]");
    case 6: return QStringLiteral("X [а.е.]");
    case 8: return QStringLiteral("Y [а.е.]");
    case 10: return QStringLiteral("Z [а.е.]");
    default: return QStringLiteral("[км]");
  }
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(left, top, width, 16);
  return label;
}

QSpinBox* AddSpin(QWidget* parent, const QString& name, int left, int top, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(0, 15);
  spin->setValue(value);
  spin->setGeometry(left, top, 44, 20);
  return spin;
}

}  // namespace

T17 ColumnsOf(QCheckBox* const b[12]) {
  T17 c;
  bool* f[12] = {&c.phi, &c.a1, &c.theta, &c.a2, &c.r, &c.a3, &c.x, &c.a4, &c.y, &c.a5, &c.z, &c.a6};
  for (int i = 0; i < 12; ++i) *f[i] = b[i]->isChecked();
  return c;
}

TForm17::TForm17(QWidget* parent) : TFormN(QStringLiteral("Выбор параметров"), parent) {
  setObjectName(QStringLiteral("Form17"));
  // Three frames of six rows under the object line: taller than the
  // original 192 pixels, which packed the boxes in a font we do not have.
  SetClientSize(826, 256);
  AddLabel(this, QStringLiteral("Label1"),
           QStringLiteral("Выберите объект, который хотите рассчитать все его координаты:"), 8, 6, 420);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setMaxVisibleItems(20);
  ComboBox1->setGeometry(430, 4, 240, 22);
  Label7 = new QLabel(this);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setStyleSheet(QStringLiteral("color: blue"));
  Label7->setGeometry(8, 26, 810, 30);
  connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });

  for (int f = 0; f < 3; ++f) {
    const int left = 8 + f * 272;
    AddLabel(this, QStringLiteral("Label%1").arg(f + 2), QString::fromUtf16(kFrameLabels[f]), left, 58, 268);
    for (int k = 0; k < 12; ++k) {
      auto* box = new QCheckBox(Caption(f, k), this);
      box->setObjectName(QStringLiteral("CheckBox%1").arg(f * 12 + k + 1));
      box->setGeometry(left + (k % 2) * 150, 76 + (k / 2) * 19, k % 2 ? 110 : 148, 18);
      Columns[f][k] = box;
    }
  }
  const TResult17 d = DefaultResult17();
  Columns[1][0]->setChecked(d.Geo.phi);
  Columns[1][2]->setChecked(d.Geo.theta);
  Columns[1][4]->setChecked(d.Geo.r);

  AddLabel(this, QStringLiteral("Label5"), QStringLiteral("Выводить с шагом:"), 8, 196, 110);
  Edit1 = new QLineEdit(QStringLiteral("1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(120, 194, 50, 20);
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setInputMask(QtInputMask(QStringLiteral("!99:99:99;1;_")));
  MaskEdit1->setText(QStringLiteral("00:00:00"));
  MaskEdit1->setGeometry(174, 194, 64, 20);
  AddLabel(this, QStringLiteral("Label6"), QStringLiteral("(дн. час:мин:сек)"), 242, 196, 110);
  CheckBox39 = new QCheckBox(QStringLiteral("Выделить все"), this);
  CheckBox39->setObjectName(QStringLiteral("CheckBox39"));
  CheckBox39->setGeometry(360, 194, 120, 18);
  connect(CheckBox39, &QCheckBox::clicked, this, [this] { CheckBox39Click(); });
  CheckBox40 = new QCheckBox(QStringLiteral("Выводить значения в рад и в км в скобках"), this);
  CheckBox40->setObjectName(QStringLiteral("CheckBox40"));
  CheckBox40->setGeometry(490, 194, 330, 18);
  CheckBox40->setChecked(true);

  AddLabel(this, QStringLiteral("Label8"), QStringLiteral("Точность значений (цифр после запятой): рад:"), 8, 226,
           290);
  SpinEdit1 = AddSpin(this, QStringLiteral("SpinEdit1"), 300, 224,
                      static_cast<int>(ReadRegistryInteger(QStringLiteral("Form17SpinEdit1Value"), d.rad)));
  AddLabel(this, QStringLiteral("Label9"), QStringLiteral("а.е.:"), 350, 226, 30);
  SpinEdit2 = AddSpin(this, QStringLiteral("SpinEdit2"), 382, 224,
                      static_cast<int>(ReadRegistryInteger(QStringLiteral("Form17SpinEdit2Value"), d.ae)));
  AddLabel(this, QStringLiteral("Label10"), QStringLiteral("км:"), 432, 226, 24);
  SpinEdit3 = AddSpin(this, QStringLiteral("SpinEdit3"), 458, 224,
                      static_cast<int>(ReadRegistryInteger(QStringLiteral("Form17SpinEdit3Value"), d.km)));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(650, 222, 80, 25);
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setGeometry(736, 222, 80, 25);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });

  LayOut();

  InfoBox = [](const QString& text) { ShowInfo(QString(), text); };
  ErrorBox = [](const QString& text) { ShowError(QString(), text); };
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

void TForm17::LayOut() {
  // The captions take the width they need in the font at hand; the dialog
  // grows when they do not fit its design width.
  const auto label = [this](int n) { return findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); };
  const auto fit = [](QWidget* w) { w->resize(w->sizeHint().width(), w->height()); };
  fit(label(1));
  ComboBox1->move(label(1)->x() + label(1)->width() + 6, 4);
  int column = 272;
  for (int f = 0; f < 3; ++f) {
    fit(label(f + 2));
    column = std::max(column, label(f + 2)->width() + 12);
  }
  for (int f = 0; f < 3; ++f) {
    const int left = 8 + f * column;
    label(f + 2)->move(left, 58);
    for (int k = 0; k < 12; ++k) Columns[f][k]->move(left + (k % 2) * 150, 76 + (k / 2) * 19);
  }
  const auto row = [&](const QList<QWidget*>& widgets, int top) {
    int x = 8;
    for (QWidget* w : widgets) {
      if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QCheckBox*>(w) != nullptr) fit(w);
      w->move(x, top + (qobject_cast<QLabel*>(w) != nullptr ? 2 : 0));
      x += w->width() + 6;
    }
    return x;
  };
  int width = std::max(826, 16 + 3 * column);
  width = std::max(width, row({label(5), Edit1, MaskEdit1, label(6), CheckBox39, CheckBox40}, 194));
  width = std::max(width, row({label(8), SpinEdit1, label(9), SpinEdit2, label(10), SpinEdit3}, 224) + 180);
  SetClientSize(width, 256);
  Label7->resize(width - 16, Label7->height());
  OKButton->move(width - 176, 222);
  CancelButton->move(width - 90, 222);
}

void TForm17::FillObjects(const QStringList& starLines) {
  const QString current = ComboBox1->currentText();
  ComboBox1->blockSignals(true);
  // The bodies in table order (nothing left out, no twilights), then the
  // named stars.
  FillBodyCombo(ComboBox1, QString(), -1, false);
  ComboBox1->addItems(NamedStars(starLines));
  ComboBox1->setCurrentText(current);
  ComboBox1->blockSignals(false);
  if (ComboBox1->count() > 0 && ComboBox1->currentText().isEmpty()) ComboBox1->setCurrentIndex(0);
  ComboBox1Change();
}

void TForm17::ComboBox1Change() {
  const QString name = ComboBox1->currentText();
  if (name == QStringLiteral("Солнце"))
    Label7->setText(QStringLiteral("Гелиоцентрические эклиптические координаты для Солнца не отображаются."));
  else if (name == QStringLiteral("Луна"))
    Label7->setText(QStringLiteral("Гелиоцентрические эклиптические координаты для Луны не отображаются."));
  else if (name == QStringLiteral("Земля"))
    Label7->setText(QStringLiteral("Геоцентрические экваториальные и горизонтальные координаты для Земли не\n"
                                   "отображаются."));
  else
    Label7->clear();
}

void TForm17::CheckBox39Click() {
  for (auto& frame : Columns)
    for (QCheckBox* box : frame) box->setChecked(CheckBox39->isChecked());
}

void TForm17::OKClick() {
  const QString name = ComboBox1->currentText();
  if (name.isEmpty()) {
    InfoBox(QStringLiteral("Пожалуйста, выберите объект!"));
    return;
  }
  const TParsedTime t = ParseTimeText(MaskEdit1->text());
  if (!t.Valid) {
    ErrorBox(QStringLiteral("Время \"%1\" записано неправильно!").arg(MaskEdit1->text()));
    return;
  }
  TResult17 r;
  r.Name = name;
  r.Helio = ColumnsOf(Columns[0]);
  r.Geo = ColumnsOf(Columns[1]);
  r.Hor = ColumnsOf(Columns[2]);
  r.Skobka = CheckBox40->isChecked();
  r.dt = CoordinateStep(ReadReal(Edit1->text()), t.DayFraction);
  r.rad = static_cast<std::uint8_t>(SpinEdit1->value());
  r.ae = static_cast<std::uint8_t>(SpinEdit2->value());
  r.km = static_cast<std::uint8_t>(SpinEdit3->value());
  WriteRegistryInteger(QStringLiteral("Form17SpinEdit1Value"), r.rad);
  WriteRegistryInteger(QStringLiteral("Form17SpinEdit2Value"), r.ae);
  WriteRegistryInteger(QStringLiteral("Form17SpinEdit3Value"), r.km);
  Result = r;
  accept();
}

bool TForm17::Open(TResult17& res) {
  if (ShowModalCentred() != QDialog::Accepted) return false;
  res = Result;
  return true;
}
