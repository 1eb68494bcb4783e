#include "calculations/moon_phases_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "calculations/moon_phases_report.h"

TForm9::TForm9(QWidget* parent) : TFormN(QStringLiteral("Фазы Луны"), parent) {
  setObjectName(QStringLiteral("Form9"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetClientSize(144, 135);
  Label1 = new QLabel(QStringLiteral("Выберите фазы Луны:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(8, 6, 130, 16);
  QCheckBox** boxes[4] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};
  for (int i = 0; i < 4; ++i) {
    auto* box = new QCheckBox(PhaseName(i), this);
    box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    box->setGeometry(8, 26 + i * 19, 134, 18);
    box->setChecked(true);
    *boxes[i] = box;
  }
  // Wider than the design when the captions need it in the font at hand.
  int width = std::max(144, Label1->sizeHint().width() + 16);
  for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
    width = std::max(width, box->sizeHint().width() + 16);
  SetClientSize(width, 135);
  Label1->resize(width - 14, Label1->height());
  for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->resize(width - 10, box->height());
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry((width - 75) / 2, 104, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

unsigned TForm9::Open() {
  Selection = 0;
  ShowModalCentred();
  return Selection;
}

void TForm9::Button1Click() {
  Selection = (CheckBox1->isChecked() ? kPhaseNewMoonBit : 0u) | (CheckBox2->isChecked() ? kPhaseFirstQuarterBit : 0u) |
              (CheckBox3->isChecked() ? kPhaseFullMoonBit : 0u) | (CheckBox4->isChecked() ? kPhaseLastQuarterBit : 0u);
  accept();
}
