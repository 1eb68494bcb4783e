#include "calculators/refraction_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "calculators/calculator_controls.h"
#include "calculators/refraction_calculator.h"
#include "common/text_angles.h"
#include "common/text_numbers.h"
#include "core/number_text.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"

namespace {

const QString kAltitudeName = QStringLiteral("Исходная высота объекта:");

QString Fixed3(double x) {
  QString s = QString::fromStdString(FixedPointText(x, 3));
  s.replace(u'.', ReaderDecimalSeparator());
  return s;
}

QLabel* Heading(QWidget* parent, const QString& name, const QString& text, int left, int top, bool red) {
  QLabel* l = PlaceLabel(parent, name, text, left, top, 200);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  if (red) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
  }
  return l;
}

}  // namespace

TForm16::TForm16(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form16"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Атмосферная рефракция"));
  setFixedSize(870, 181);
  PlaceLabel(this, QStringLiteral("Label1"), QStringLiteral("Температура:"), 8, 10, 80);
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QStringLiteral("10"), 92, 6, 50);
  PlaceLabel(this, QStringLiteral("Label9"), QStringLiteral("°C"), 146, 10, 20);
  PlaceLabel(this, QStringLiteral("Label2"), QStringLiteral("Атмосферное давление:"), 180, 10, 140);
  // Each pressure field with its unit after it; choosing the unit chooses
  // the field.
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QStringLiteral("760"), 324, 6, 64);
  RadioButton1 = new QRadioButton(QStringLiteral("мм. рт. ст."), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setGeometry(392, 8, RadioButton1->sizeHint().width(), 18);
  RadioButton1->setChecked(true);
  Edit3 = PlaceEdit(this, QStringLiteral("Edit3"), QStringLiteral("1013,2"), RadioButton1->x() + RadioButton1->width() + 16,
                    6, 64);
  RadioButton2 = new QRadioButton(QStringLiteral("мбар (гПа)"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setGeometry(Edit3->x() + Edit3->width() + 4, 8, RadioButton2->sizeHint().width(), 18);
  PlaceLabel(this, QStringLiteral("Label3"), kAltitudeName, 8, 40, 170);
  MaskEdit1 = PlaceEdit(this, QStringLiteral("MaskEdit1"), QString(), 180, 36, 110);
  MaskEdit1->setInputMask(QtInputMask(AngleEditMask(QChar(0x00B0), -90, 90, 2)));
  MaskEdit1->setText(FormatAngle(0, true, DegreeSigns(), 2, u'0', 2, 180));
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("Вычислить"), 310, 34, 90);
  Button1->setDefault(true);

  // Each heading with its value line to the right of it.
  const struct {
    const char* name;
    const char* text;
    bool red;
    int top;
  } rows[] = {{"Label10", "Видимая высота объекта:", true, 76},
              {"Label11", "Поправка за рефракцию:", false, 96},
              {"Label12", "Истинная высота объекта:", true, 126},
              {"Label13", "Поправка за рефракцию:", false, 146}};
  QLabel** values[] = {&Label5, &Label6, &Label7, &Label8};
  // The value lines begin after the widest heading.
  QLabel* headings[4];
  int valueLeft = 186;
  for (int i = 0; i < 4; ++i) {
    headings[i] =
        Heading(this, QString::fromLatin1(rows[i].name), QString::fromUtf8(rows[i].text), 8, rows[i].top, rows[i].red);
    headings[i]->resize(headings[i]->sizeHint().width(), headings[i]->height());
    valueLeft = std::max(valueLeft, headings[i]->x() + headings[i]->width() + 6);
  }
  for (int i = 0; i < 4; ++i) {
    *values[i] = PlaceLabel(this, QStringLiteral("Label%1").arg(5 + i), QString(), valueLeft, rows[i].top, 680);
    UseValueFont(*values[i], Qt::blue);
  }

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  Button1Click();
}

void TForm16::Button1Click() {
  const auto clear = [this] {
    for (QLabel* l : {Label5, Label6, Label7, Label8}) l->clear();
  };
  TRefractionInput in;
  in.PressureInMm = RadioButton1->isChecked();
  // The pressure not chosen is only rewritten from the chosen one.
  if (!ReadField(Edit1, QStringLiteral("Температура"), in.Temperature) ||
      !ReadField(in.PressureInMm ? Edit2 : Edit3, QStringLiteral("Атмосферное давление"),
                 in.PressureInMm ? in.PressureMm : in.PressureHpa)) {
    clear();
    return;
  }
  const TAngleCheck h = CheckAngleText(MaskEdit1->text(), kAltitudeName, 2, 180, -90, 90, UnitsWord(QChar(0x00B0)));
  if (!h.Valid) {
    clear();
    return;
  }
  in.Altitude = h.Radians;
  const TRefractionResult r = SolveRefraction(in);
  if (!r.Ok) {
    clear();
    ShowError(windowTitle(), r.Error);
    return;
  }
  if (in.PressureInMm)
    Edit3->setText(Fixed3(r.PressureHpa));
  else
    Edit2->setText(Fixed3(r.PressureMm));
  Label5->setText(RefractionValueLine(false, r.Apparent));
  Label6->setText(RefractionValueLine(true, r.ApparentCorrection));
  Label7->setText(RefractionValueLine(false, r.True));
  Label8->setText(RefractionValueLine(true, r.TrueCorrection));
}
