#include "skymap/animation_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "dialogs/body_combo.h"
#include "dialogs/date_picker.h"
#include "dialogs/message_dialog.h"
#include "skymap/path_dialog.h"

TAnimationDialog::TAnimationDialog(QWidget* parent)
    : TFormN(QStringLiteral("Движение небесных объектов"), parent) {
  setObjectName(QStringLiteral("FormAnimation"));
  QLabel* date = AddDialogLabel(this, QStringLiteral("Label1"), QStringLiteral("Начальная дата:"), 12, 14);
  QLabel* step = AddDialogLabel(this, QStringLiteral("Label2"), QStringLiteral("Шаг изменения:"), 12, 44);
  QLabel* interval = AddDialogLabel(this, QStringLiteral("Label3"), QStringLiteral("Интервал обновления:"), 12, 104);
  const int left = std::max({date->width(), step->width(), interval->width()}) + 20;
  MaskEdit1 = AddDialogEdit(this, QStringLiteral("MaskEdit1"), QString(), left, 11, 90);
  DateButton = AddDialogButton(this, QStringLiteral("Button3"), QStringLiteral("..."), left + 94, 9, 28);
  Edit1 = AddDialogEdit(this, QStringLiteral("Edit1"), QStringLiteral("1"), left, 41, 50);
  RadioButton1 = new QRadioButton(QStringLiteral("час"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setChecked(true);
  RadioButton1->resize(RadioButton1->sizeHint().width(), 18);
  RadioButton1->move(left + 58, 43);
  RadioButton2 = new QRadioButton(QStringLiteral("день"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->resize(RadioButton2->sizeHint().width(), 18);
  RadioButton2->move(RadioButton1->x() + RadioButton1->width() + 10, 43);
  CheckBox1 = new QCheckBox(QStringLiteral("Движение в обратную сторону"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->resize(CheckBox1->sizeHint().width(), 18);
  CheckBox1->move(left, 72);
  Edit2 = AddDialogEdit(this, QStringLiteral("Edit2"), QStringLiteral("400"), left, 101, 50);
  AddDialogLabel(this, QStringLiteral("Label4"), QStringLiteral("мс"), left + 56, 104);
  QLabel* follow =
      AddDialogLabel(this, QStringLiteral("Label5"), QStringLiteral("Следить за небесным объектом:"), 12, 136);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMaxVisibleItems(20);
  ComboBox1->move(12, 156);
  const int columns = std::max({left + 122, CheckBox1->x() + CheckBox1->width(), RadioButton2->x() + RadioButton2->width(),
                                follow->width() + 12});
  ComboBox1->resize(columns - 12, 22);
  StartButton = AddDialogButton(this, QStringLiteral("Button1"), QStringLiteral("Запуск"), columns + 16, 9, 80);
  StartButton->setDefault(true);
  CancelButton = AddDialogButton(this, QStringLiteral("Button2"), QStringLiteral("Отмена"), columns + 16, 41, 80);
  QLabel* key = AddEscKeyHint(this, QStringLiteral("Label6"), QStringLiteral("Остановка анимации:"),
                              QStringLiteral("Label7"), 192);
  SetClientSize(std::max(columns + 108, key->x() + key->width() + 12), 218);

  connect(StartButton, &QPushButton::clicked, this, [this] { StartClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(DateButton, &QPushButton::clicked, this, [this] { PickClick(); });
  ErrorBox = [](const QString& text) { ShowError(QString(), text); };
  PickDay = [](double localJd) { return PickJulianDay(localJd, {}); };
}

void TAnimationDialog::Prepare(double currentJd, double utc, int coordinateSystem) {
  m_utc = utc;
  m_localJd = currentJd + utc / 24;
  SetDateField(MaskEdit1, m_localJd);
  FillBodyCombo(ComboBox1, QStringLiteral("Неподвижно (управлять мышкой)"), 0, false,
                PathBodyNames(coordinateSystem));
}

void TAnimationDialog::PickClick() { SetDateField(MaskEdit1, PickDay(m_localJd)); }

void TAnimationDialog::StartClick() {
  TAnimationInput in;
  in.dateText = MaskEdit1->text();
  in.dateMasked = !MaskEdit1->inputMask().isEmpty();
  in.stepText = Edit1->text();
  in.hours = RadioButton1->isChecked();
  in.reverse = CheckBox1->isChecked();
  in.intervalText = Edit2->text();
  in.followed = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
  const TAnimationStart s = ReadAnimationInput(in, m_utc);
  if (!s.valid) {
    ErrorBox(s.error);
    return;
  }
  Result = s;
  accept();
}

bool TAnimationDialog::Open(TAnimationStart& start) {
  if (ShowModalCentred() != QDialog::Accepted) return false;
  start = Result;
  return true;
}
