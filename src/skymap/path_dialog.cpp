#include "skymap/path_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "dialogs/body_combo.h"
#include "dialogs/date_picker.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"

QLabel* AddDialogLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->resize(label->sizeHint().width(), 16);
  label->move(left, top);
  return label;
}

QLineEdit* AddDialogEdit(QWidget* parent, const QString& name, const QString& text, int left, int top, int w) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->resize(w, 21);
  edit->move(left, top);
  return edit;
}

QPushButton* AddDialogButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int w) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->resize(w, 25);
  button->move(left, top);
  return button;
}

QLabel* AddEscKeyHint(QWidget* parent, const QString& hintName, const QString& hint, const QString& keyName,
                      int top) {
  QLabel* hintLabel = AddDialogLabel(parent, hintName, hint, 12, top);
  QLabel* key = AddDialogLabel(parent, keyName, QStringLiteral("Клавиша \"Esc\""), hintLabel->width() + 18, top);
  QPalette purple = key->palette();
  purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
  key->setPalette(purple);
  return key;
}

void SetDateField(QLineEdit* field, double jd) {
  const TDateField f = DateFieldOfJulianDay(jd);
  field->setInputMask(f.masked ? QtInputMask(DateFieldMask()) : QString());
  field->setText(f.text);
}

TDateFieldValue DateFieldValue(const QString& label, const QLineEdit* field, double utc) {
  return ReadDateField(label, field->text(), !field->inputMask().isEmpty(), utc);
}

QStringList PathBodyNames(int coordinateSystem) {
  return coordinateSystem == 0 ? QStringList{QStringLiteral("Солнце"), QStringLiteral("Луна")}
                               : QStringList{QStringLiteral("Земля")};
}

TPathDialog::TPathDialog(QWidget* parent) : TFormN(QStringLiteral("Путь объекта среди звезд"), parent) {
  setObjectName(QStringLiteral("FormPath"));
  QLabel* first = AddDialogLabel(this, QStringLiteral("Label1"), QStringLiteral("Начальная дата:"), 12, 14);
  QLabel* last = AddDialogLabel(this, QStringLiteral("Label2"), QStringLiteral("Конечная дата:"), 12, 44);
  QLabel* object = AddDialogLabel(this, QStringLiteral("Label3"), QStringLiteral("Небесный объект:"), 12, 104);
  const int fieldLeft = std::max({first->width(), last->width(), object->width()}) + 20;
  MaskEdit1 = AddDialogEdit(this, QStringLiteral("MaskEdit1"), QString(), fieldLeft, 11, 90);
  DateButton1 = AddDialogButton(this, QStringLiteral("Button3"), QStringLiteral("..."), fieldLeft + 94, 9, 28);
  MaskEdit2 = AddDialogEdit(this, QStringLiteral("MaskEdit2"), QString(), fieldLeft, 41, 90);
  DateButton2 = AddDialogButton(this, QStringLiteral("Button4"), QStringLiteral("..."), fieldLeft + 94, 39, 28);
  CheckBox1 = new QCheckBox(QStringLiteral("Показывать даты"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->resize(CheckBox1->sizeHint().width(), 18);
  CheckBox1->move(fieldLeft, 72);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMaxVisibleItems(20);
  ComboBox1->resize(122, 22);
  ComboBox1->move(fieldLeft, 101);
  const int right = fieldLeft + 122;
  StartButton = AddDialogButton(this, QStringLiteral("Button1"), QStringLiteral("Запуск"), right + 16, 9, 80);
  StartButton->setDefault(true);
  CancelButton = AddDialogButton(this, QStringLiteral("Button2"), QStringLiteral("Отмена"), right + 16, 41, 80);
  QLabel* key = AddEscKeyHint(this, QStringLiteral("Label4"), QStringLiteral("Очистка пути (следа):"),
                              QStringLiteral("Label5"), 138);
  SetClientSize(std::max(right + 108, key->x() + key->width() + 12), 164);

  connect(StartButton, &QPushButton::clicked, this, [this] { StartClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(DateButton1, &QPushButton::clicked, this, [this] { PickClick(0); });
  connect(DateButton2, &QPushButton::clicked, this, [this] { PickClick(1); });
  ErrorBox = [](const QString& text) { ShowError(QString(), text); };
  PickDay = [](double localJd) { return PickJulianDay(localJd, {}); };
}

void TPathDialog::Prepare(double currentJd, double utc, int coordinateSystem) {
  m_currentJd = currentJd;
  m_utc = utc;
  SetDateField(MaskEdit1, currentJd);
  SetDateField(MaskEdit2, currentJd + 365);
  FillBodyCombo(ComboBox1, QString(), 0, false, PathBodyNames(coordinateSystem));
}

void TPathDialog::PickClick(int field) {
  const double local = m_currentJd + (field == 0 ? 0 : 365) + m_utc / 24;
  SetDateField(field == 0 ? MaskEdit1 : MaskEdit2, PickDay(local));
}

void TPathDialog::StartClick() {
  TPathInput in;
  in.firstText = MaskEdit1->text();
  in.firstMasked = !MaskEdit1->inputMask().isEmpty();
  in.lastText = MaskEdit2->text();
  in.lastMasked = !MaskEdit2->inputMask().isEmpty();
  in.dates = CheckBox1->isChecked();
  in.bodyName = ComboBox1->currentText();
  const TPathRequest r = ReadPathInput(in, m_utc);
  if (!r.valid) {
    ErrorBox(r.error);
    return;
  }
  Result = r;
  accept();
}

bool TPathDialog::Open(TPathRequest& request) {
  if (ShowModalCentred() != QDialog::Accepted) return false;
  request = Result;
  return true;
}
