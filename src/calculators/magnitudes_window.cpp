#include "calculators/magnitudes_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

#include "calculators/calculator_controls.h"
#include "common/text_numbers.h"
#include "dialogs/message_dialog.h"

namespace {

// A formula's label, as high as its font's line.
QLabel* Big(QWidget* parent, const QString& name, int left, int top, int width, int pixels) {
  QLabel* l = PlaceLabel(parent, name, QString(), left, top, width, pixels + 6);
  QFont f = l->font();
  f.setPixelSize(pixels);
  f.setBold(true);
  l->setFont(f);
  l->resize(width, QFontMetrics(f).height());
  return l;
}

const QString kBlankM = QStringLiteral("M =                          + 5 — 5 lg                          =");
const QString kBlankMp = QStringLiteral("M =                          + 5 + 5 lg                          =");
const QString kBlankm = QStringLiteral("m =                          — 5 + 5 lg                          =");
const QString kBlankmp = QStringLiteral("m =                          — 5 — 5 lg                          =");
const QString kBlankD = QStringLiteral("D = 10                                                              =");
const QString kBlankP = QStringLiteral("p = 10                                                              =");

// Lays out a formula written with runs of blanks where its fields go: the
// label keeps the text before the first run, a label of its own (named
// after it, "_1", "_2", ...) takes each piece after a run, and the fields
// stand between them; every piece as wide as its text, the fields at the
// given top.  Returns the right end of the last piece.
int LayOutFormula(QLabel* base, const QList<QLineEdit*>& fields, int fieldTop) {
  static const QRegularExpression blanks(QStringLiteral(" {10,}"));
  const QString text = base->property("formula").toString();
  const QStringList pieces = text.split(blanks);
  QWidget* parent = base->parentWidget();
  int x = base->x();
  for (qsizetype i = 0; i < pieces.size() || i < 4; ++i) {
    QLabel* label = base;
    if (i > 0) {
      const QString name = base->objectName() + QStringLiteral("_%1").arg(i);
      label = parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
      if (!label && i < pieces.size()) {
        label = new QLabel(parent);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setFont(base->font());
        label->show();
      }
      if (!label) continue;
    }
    if (i >= pieces.size()) {
      label->hide();
      continue;
    }
    label->setText(pieces[i].trimmed());
    label->setVisible(base->isVisibleTo(parent) || !parent->isVisible());
    label->setGeometry(x, base->y(), label->sizeHint().width(), base->height());
    x += label->width() + 4;
    if (i < fields.size()) {
      QLineEdit* field = fields[i];
      field->move(x, fieldTop);
      x += field->width() + 4;
    }
  }
  return x;
}

// A formula's text with its blanks, kept for LayOutFormula.
void SetFormula(QLabel* base, const QString& text) {
  base->setProperty("formula", text);
  base->setText(text.split(QRegularExpression(QStringLiteral(" {10,}"))).value(0).trimmed());
}

}  // namespace

TForm21::TForm21(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form21"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Звездные величины"));
  setFixedSize(623, 349);
  PlaceRadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Вычислить:"),
                  {QStringLiteral("Абсолютную звездную величину, M"), QStringLiteral("Видимую звездную величину, m"),
                   QStringLiteral("Расстояние до звезды, D")},
                  8, 4, 250, 74, 1, RadioGroup1);
  CheckBox1 = new QCheckBox(QStringLiteral("Использовать параллакс звезды, p"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(270, 8, 260, 18);
  RadioGroup2Box = PlaceRadioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("Расстояние до звезды измеряется в:"),
                                   {QStringLiteral("пк"), QStringLiteral("св. лет"), QStringLiteral("а. е."),
                                    QStringLiteral("км")},
                                   270, 30, 340, 44, 4, RadioGroup2);
  Label1 = Big(this, QStringLiteral("Label1"), 8, 84, 300, 16);
  Label2 = Big(this, QStringLiteral("Label2"), 64, 76, 300, 11);
  Label3 = Big(this, QStringLiteral("Label3"), 8, 122, 610, 16);
  Label4 = Big(this, QStringLiteral("Label4"), 61, 104, 540, 11);
  Label5 = PlaceLabel(this, QStringLiteral("Label5"), QStringLiteral("Параллакс измеряется в угловых секундах, [p] = \""),
                      8, 150, 400);
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QString(), 42, 120, 110);
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QString(), 245, 120, 110);
  Edit3 = PlaceEdit(this, QStringLiteral("Edit3"), QString(), 386, 120, 150);
  Edit3->setReadOnly(true);

  PlaceRadioGroup(this, QStringLiteral("RadioGroup3"), QStringLiteral("Вычислить:"),
                  {QStringLiteral("Светимость звезды, L"), QStringLiteral("Абсолютную звездную величину, M")}, 8, 170,
                  250, 56, 1, RadioGroup3);
  RadioGroup3->buttons().first()->parentWidget()->move(8, 176);
  Label6 = Big(this, QStringLiteral("Label6"), 270, 170, 200, 16);
  Label7 = Big(this, QStringLiteral("Label7"), 360, 162, 100, 11);
  Label8 = Big(this, QStringLiteral("Label8"), 270, 200, 340, 16);
  Label9 = Big(this, QStringLiteral("Label9"), 340, 186, 60, 11);
  Edit4 = PlaceEdit(this, QStringLiteral("Edit4"), QString(), 334, 198, 100);
  Edit5 = PlaceEdit(this, QStringLiteral("Edit5"), QString(), 474, 198, 130);
  Edit5->setReadOnly(true);
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("Вычислить"), 520, 232, 90);
  Button1->setDefault(true);
  Label10 = PlaceLabel(this, QStringLiteral("Label10"), QString(), 8, 232, 500, 112);

  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { Button1Click(); });
  connect(RadioGroup3, &QButtonGroup::idClicked, this, [this] { RadioGroup3Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  Label5->setVisible(false);
  LayOutLuminosity();
  Edit4->setText(FloatToText(ML));
  RadioGroup1Click();
}

TMagnitudeChoice TForm21::Choice() const { return static_cast<TMagnitudeChoice>(CheckedIndex(RadioGroup1)); }
bool TForm21::Parallax() const { return CheckBox1->isChecked(); }
TDistanceUnit TForm21::Unit() const { return static_cast<TDistanceUnit>(CheckedIndex(RadioGroup2)); }
TLuminosityChoice TForm21::LuminosityChoice() const {
  return static_cast<TLuminosityChoice>(CheckedIndex(RadioGroup3));
}

void TForm21::LayOutFirst() {
  const TMagnitudeChoice c = Choice();
  const bool px = Parallax();
  Label1->setText(MagnitudeFormula(c, px));
  const bool power = c == mcDistance;
  Label2->setVisible(power);
  Label4->setVisible(power);
  const double unit = UnitsPerParsec(Unit());
  if (c == mcAbsolute) {
    SetFormula(Label3, px ? kBlankMp : kBlankM);
    Edit1->setText(FloatToText(m));
    Edit2->setText(FloatToText(px ? p : D * unit));
  } else if (c == mcApparent) {
    SetFormula(Label3, px ? kBlankmp : kBlankm);
    Edit1->setText(FloatToText(M));
    Edit2->setText(FloatToText(px ? p : D * unit));
  } else if (px) {
    Label2->setText(QStringLiteral("0,2 (M — m) — 1"));
    SetFormula(Label3, kBlankP);
    SetFormula(Label4, QStringLiteral("0,2 (                                          —                                          ) — 1"));
    Edit1->setText(FloatToText(M));
    Edit2->setText(FloatToText(m));
  } else {
    Label2->setText(QStringLiteral("1 + 0,2 (m — M)"));
    SetFormula(Label3, kBlankD);
    SetFormula(Label4, QStringLiteral("1 + 0,2 (                                          —                                          )"));
    Edit1->setText(FloatToText(m));
    Edit2->setText(FloatToText(M));
  }
  // The fields stand in the formula's gaps (in the exponent for the
  // distance), the result after its "="; an exponent sits above its line,
  // after the base's text, each line below the one above it.
  Label1->resize(Label1->sizeHint().width(), Label1->height());
  Label2->setGeometry(Label1->x() + Label1->width(), 80, Label2->sizeHint().width(), Label2->height());
  Label1->move(Label1->x(), Label2->y() + Label2->height());
  const int lineTop = Label1->y() + Label1->height() + 1;
  if (power) {
    // The exponent's row with the fields, then the base line under it.
    const int fieldTop = lineTop;
    Label3->move(8, fieldTop + Edit1->height() + 1);
    const int right = LayOutFormula(Label3, {}, 0);
    Label4->setGeometry(right - 4, fieldTop + (Edit1->height() - Label4->height()) / 2, Label4->width(),
                        Label4->height());
    const int end = LayOutFormula(Label4, {Edit1, Edit2}, fieldTop);
    // The result after the "=" of the base line, beyond the exponent.
    int resultLeft = end;
    if (QLabel* equals = findChild<QLabel*>(QStringLiteral("Label3_1"), Qt::FindDirectChildrenOnly)) {
      equals->move(std::max(equals->x(), end), equals->y());
      resultLeft = equals->x() + equals->width() + 4;
    }
    Edit3->move(resultLeft, Label3->y() + (Label3->height() - Edit3->height()) / 2);
  } else {
    for (qsizetype i = 1; i < 4; ++i)
      if (QLabel* l = findChild<QLabel*>(QStringLiteral("Label4_%1").arg(i), Qt::FindDirectChildrenOnly)) l->hide();
    const int fieldTop = lineTop + 8;
    Label3->move(8, fieldTop + (Edit1->height() - Label3->height()) / 2);
    LayOutFormula(Label3, {Edit1, Edit2, Edit3}, fieldTop);
  }
  Label5->setGeometry(8, std::max(150, Label3->y() + Label3->height() + 1), Label5->sizeHint().width(),
                      Label5->sizeHint().height());
}

void TForm21::LayOutLuminosity() {
  // Each line under the one above it, an exponent above its line after the
  // base's text, the fields and the result after their pieces.
  if (LuminosityChoice() == lcLuminosity) {
    Label6->setText(LuminosityFormula(lcLuminosity));
    Label6->resize(Label6->sizeHint().width(), Label6->height());
    Label7->setText(QStringLiteral("5 — M"));
    Label7->setVisible(true);
    Label7->setGeometry(Label6->x() + Label6->width(), 166, Label7->sizeHint().width(), Label7->height());
    Label6->move(Label6->x(), Label7->y() + Label7->height());
    SetFormula(Label8, QStringLiteral("L = 2,512                             ="));
    Label8->resize(Label8->sizeHint().width(), Label8->height());
    Label9->setText(QStringLiteral("5 —"));
    Label9->setVisible(true);
    const int fieldTop = Label6->y() + Label6->height() + 1;
    Label9->setGeometry(Label8->x() + Label8->width(), fieldTop + (Edit4->height() - Label9->height()) / 2,
                        Label9->sizeHint().width(), Label9->height());
    Edit4->move(Label9->x() + Label9->width() + 4, fieldTop);
    Label8->move(Label8->x(), fieldTop + Edit4->height() + 1);
    LayOutFormula(Label8, {}, 0);
    QLabel* equals = findChild<QLabel*>(QStringLiteral("Label8_1"), Qt::FindDirectChildrenOnly);
    if (equals) equals->move(Edit4->x() + Edit4->width() + 4, Label8->y());
    Edit5->move((equals ? equals->x() + equals->width() : Edit4->x() + Edit4->width()) + 4,
                Label8->y() + (Label8->height() - Edit5->height()) / 2);
  } else {
    Label6->setText(LuminosityFormula(lcAbsolute));
    Label6->resize(Label6->sizeHint().width(), Label6->height());
    Label7->setVisible(false);
    Label9->setVisible(false);
    Label6->move(Label6->x(), 180);
    SetFormula(Label8, QStringLiteral("M = 5 — 2,5 lg                          ="));
    const int fieldTop = Label6->y() + Label6->height() + 8;
    Label8->move(Label8->x(), fieldTop + (Edit4->height() - Label8->height()) / 2);
    LayOutFormula(Label8, {Edit4, Edit5}, fieldTop);
  }
  // The button and the notes below the formulas.
  int below = 232;
  for (const QWidget* w : std::initializer_list<const QWidget*>{Label8, Edit4, Edit5, RadioGroup3->buttons().first()->parentWidget()})
    below = std::max(below, w->y() + w->height() + 6);
  Button1->move(Button1->x(), below);
  Label10->move(Label10->x(), below);
}

void TForm21::RadioGroup1Click() {
  LayOutFirst();
  Button1Click();
}

void TForm21::CheckBox1Click() {
  const bool px = Parallax();
  RadioGroup2Box->setEnabled(!px);
  Label5->setVisible(px);
  if (QAbstractButton* third = RadioGroup1->button(mcDistance))
    third->setText(px ? QStringLiteral("Параллакс звезды, p") : QStringLiteral("Расстояние до звезды, D"));
  // The distance and the parallax are each other's reciprocals; zero has none.
  const auto other = ReciprocalParsec(px ? D : p);
  if (other)
    (px ? p : D) = *other;
  else
    ShowError(windowTitle(), px ? QStringLiteral("Расстояние, равное нулю, нельзя перевести в параллакс!")
                                : QStringLiteral("Параллакс, равный нулю, нельзя перевести в расстояние!"));
  RadioGroup1Click();
}

void TForm21::RadioGroup3Click() {
  LayOutLuminosity();
  Edit4->setText(FloatToText(LuminosityChoice() == lcLuminosity ? ML : L));
  Button1Click();
}

void TForm21::Button1Click() {
  const TMagnitudeChoice c = Choice();
  const bool px = Parallax();
  QString ref = MagnitudeReferenceText();
  ref.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Label10->setText(ref);
  // A refused entry: its message in the result field, and the state keeps
  // the values it had.
  double a = 0, b = 0, lum = 0;
  QString fault;
  const QString names[3][2] = {{QStringLiteral("m"), px ? QStringLiteral("p") : QStringLiteral("D")},
                               {QStringLiteral("M"), px ? QStringLiteral("p") : QStringLiteral("D")},
                               {px ? QStringLiteral("M") : QStringLiteral("m"), px ? QStringLiteral("m") : QStringLiteral("M")}};
  bool firstRead = ReadFieldQuietly(Edit1, names[c][0], a, fault);
  if (!firstRead && fault.isEmpty()) fault = UnreadNumberMessage(names[c][0]);
  if (firstRead) {
    firstRead = ReadFieldQuietly(Edit2, names[c][1], b, fault);
    if (!firstRead && fault.isEmpty()) fault = UnreadNumberMessage(names[c][1]);
  }
  if (!firstRead) Edit3->setText(fault);
  QString lumFault;
  const QString lumName = LuminosityChoice() == lcLuminosity ? QStringLiteral("M") : QStringLiteral("L");
  const bool lumRead = ReadFieldQuietly(Edit4, lumName, lum, lumFault);
  if (!lumRead) Edit5->setText(lumFault.isEmpty() ? UnreadNumberMessage(lumName) : lumFault);
  if (firstRead) SolveFirstRow(a, b);
  if (lumRead) SolveLuminosityRow(lum);
}

void TForm21::SolveFirstRow(double a, double b) {
  const TMagnitudeChoice c = Choice();
  const bool px = Parallax();
  const double unit = UnitsPerParsec(Unit());
  // The state takes the inputs in their own units (distances in parsecs).
  if (c == mcAbsolute) {
    m = a;
    (px ? p : D) = px ? b : b / unit;
  } else if (c == mcApparent) {
    M = a;
    (px ? p : D) = px ? b : b / unit;
  } else if (px) {
    M = a;
    m = b;
  } else {
    m = a;
    M = b;
  }
  const TMagnitudeResult r = SolveMagnitude(c, px, Unit(), a, b);
  if (r.Ok) {
    Edit3->setText(FloatToText(r.Value));
    if (c == mcAbsolute) M = r.Value;
    if (c == mcApparent) m = r.Value;
    if (c == mcDistance) (px ? p : D) = px ? r.Value : r.Value / unit;
  } else {
    Edit3->setText(r.Error);
  }
}

void TForm21::SolveLuminosityRow(double lum) {
  const TMagnitudeResult rl = SolveLuminosity(LuminosityChoice(), lum);
  if (LuminosityChoice() == lcLuminosity) {
    ML = lum;
    if (rl.Ok) L = rl.Value;
  } else {
    L = lum;
    if (rl.Ok) ML = rl.Value;
  }
  Edit5->setText(rl.Ok ? FloatToText(rl.Value) : rl.Error);
}
