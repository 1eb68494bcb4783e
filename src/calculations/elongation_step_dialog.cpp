#include "calculations/elongation_step_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "calculations/coordinates_span_report.h"
#include "common/text_dates.h"
#include "common/text_numbers.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"

namespace {

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->resize(label->sizeHint().width(), 16);
  return label;
}

QCheckBox* AddBox(QWidget* parent, const QString& name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setChecked(true);
  box->resize(box->sizeHint().width(), 18);
  return box;
}

}  // namespace

TForm20::TForm20(QWidget* parent) : TFormN(QStringLiteral("Выбор параметров"), parent) {
  setObjectName(QStringLiteral("Form20"));
  AddLabel(this, QStringLiteral("Label1"),
           QStringLiteral("Выберите объект, который хотите рассчитать угловое удаление планет от Солнца:"));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMaxVisibleItems(20);
  ComboBox1->addItems(ElongationObjectNames());
  ComboBox1->setCurrentIndex(0);  // "Луна"
  ComboBox1->resize(200, 22);
  AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Выводить"));
  CheckBox1 = AddBox(this, QStringLiteral("CheckBox1"), QStringLiteral("элонгацию"));
  CheckBox2 = AddBox(this, QStringLiteral("CheckBox2"), QStringLiteral("фазовый угол"));
  CheckBox3 = AddBox(this, QStringLiteral("CheckBox3"), QStringLiteral("фазу"));
  CheckBox4 = AddBox(this, QStringLiteral("CheckBox4"), QStringLiteral("разность долгот"));
  AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Выводить с шагом:"));
  Edit1 = new QLineEdit(QStringLiteral("1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->resize(50, 20);
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setInputMask(QtInputMask(QStringLiteral("!99:99:99;1;_")));
  MaskEdit1->setText(QStringLiteral("00:00:00"));
  MaskEdit1->resize(64, 20);
  AddLabel(this, QStringLiteral("Label4"), QStringLiteral("(дн. час:мин:сек)"));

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
  ErrorBox = [](const QString& text) { ShowError(QString(), text); };
}

void TForm20::LayOut() {
  // The design's 437 x 120, wider when the captions need it in the font at hand.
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
  int width = std::max(437, label(1)->width() + 16);
  width = std::max(width, row({label(2), CheckBox1, CheckBox2, CheckBox3, CheckBox4}, 8, 52) + 8);
  width = std::max(width, row({label(3), Edit1, MaskEdit1, label(4)}, 8, 84) + 176);
  SetClientSize(width, 120);
  OKButton->move(width - 176, 84);
  CancelButton->move(width - 90, 84);
}

void TForm20::OKClick() {
  const QString name = ComboBox1->currentText();
  if (ComboBox1->currentIndex() < 0 || name.isEmpty()) {
    InfoBox(QStringLiteral("Пожалуйста, выберите объект!"));
    return;
  }
  const TParsedTime t = ParseTimeText(MaskEdit1->text());
  if (!t.Valid) {
    ErrorBox(QStringLiteral("Время \"%1\" записано неправильно!").arg(MaskEdit1->text()));
    return;
  }
  TResult20 r;
  r.Name = name;
  r.Elong = CheckBox1->isChecked();
  r.FazaUgol = CheckBox2->isChecked();
  r.Faza = CheckBox3->isChecked();
  r.RaznostDolg = CheckBox4->isChecked();
  r.dt = CoordinateStep(ReadReal(Edit1->text()), t.DayFraction);
  Result = r;
  accept();
}

bool TForm20::Open(TResult20& res) {
  if (ShowModalCentred() != QDialog::Accepted) return false;
  res = Result;
  return true;
}
