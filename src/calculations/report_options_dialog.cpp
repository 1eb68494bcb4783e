#include "calculations/report_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "dialogs/message_dialog.h"

TReportOptionsDialog::TReportOptionsDialog(const QString& objectName, const QString& prompt,
                                           const QStringList& objects, int current, QWidget* parent)
    : TFormN(QStringLiteral("Выбор параметров"), parent) {
  setObjectName(objectName);
  AddLabel(QStringLiteral("Label1"), prompt);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMaxVisibleItems(20);
  ComboBox1->addItems(objects);
  ComboBox1->setCurrentIndex(current);
  ComboBox1->resize(200, 22);
  InfoBox = [](const QString& text) { ShowInfo(QString(), text); };
}

QLabel* TReportOptionsDialog::AddLabel(const QString& name, const QString& text) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->resize(label->sizeHint().width(), 16);
  return label;
}

QCheckBox* TReportOptionsDialog::AddBox(const QString& name, const QString& text, bool checked) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(name);
  box->setChecked(checked);
  box->resize(box->sizeHint().width(), 18);
  return box;
}

void TReportOptionsDialog::AddButtons(const std::function<void()>& ok) {
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  OKButton->resize(80, 25);
  CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->resize(80, 25);
  connect(OKButton, &QPushButton::clicked, this, ok);
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

QLabel* TReportOptionsDialog::Label(int n) const { return findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }

int TReportOptionsDialog::Row(const QList<QWidget*>& widgets, int left, int top) {
  int x = left;
  for (QWidget* w : widgets) {
    w->move(x, top + (qobject_cast<QLabel*>(w) != nullptr ? 2 : 0));
    x += w->width() + 8;
  }
  return x;
}

int TReportOptionsDialog::PlaceObjects(int designWidth) {
  Label(1)->move(8, 6);
  ComboBox1->move(8, 24);
  return std::max(designWidth, Label(1)->width() + 16);
}

void TReportOptionsDialog::FinishLayout(int width, int height, int buttonsTop) {
  SetClientSize(width, height);
  OKButton->move(width - 176, buttonsTop);
  CancelButton->move(width - 90, buttonsTop);
}

bool TReportOptionsDialog::ChosenName(QString& name) {
  name = ComboBox1->currentText();
  if (ComboBox1->currentIndex() >= 0 && !name.isEmpty()) return true;
  InfoBox(QStringLiteral("Пожалуйста, выберите объект!"));
  return false;
}
