#include "calculators/magnitudes_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "calculators/calculator_controls.h"
#include "common/text_numbers.h"
#include "dialogs/message_dialog.h"

namespace {

QLabel* Big(QWidget* parent, const QString& name, int left, int top, int width, int pixels) {
  QLabel* l = PlaceLabel(parent, name, QString(), left, top, width, pixels + 6);
  QFont f = l->font();
  f.setPixelSize(pixels);
  f.setBold(true);
  l->setFont(f);
  return l;
}

const QString kBlankM = QStringLiteral("M =                          + 5 — 5 lg                          =");
const QString kBlankMp = QStringLiteral("M =                          + 5 + 5 lg                          =");
const QString kBlankm = QStringLiteral("m =                          — 5 + 5 lg                          =");
const QString kBlankmp = QStringLiteral("m =                          — 5 — 5 lg                          =");
const QString kBlankD = QStringLiteral("D = 10                                                              =");
const QString kBlankP = QStringLiteral("p = 10                                                              =");

// The x ranges (in the parent's coordinates) of the runs of blanks in a
// label's text: the places of the edits set into a formula.
QList<QPair<int, int>> BlankRuns(const QLabel* label) {
  QList<QPair<int, int>> runs;
  const QString t = label->text();
  const QFontMetrics fm(label->font());
  qsizetype i = 0;
  while (i < t.size()) {
    if (t[i] != u' ') {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < t.size() && t[j] == u' ') ++j;
    if (j - i >= 10)
      runs.append({label->x() + fm.horizontalAdvance(t.left(i)), label->x() + fm.horizontalAdvance(t.left(j))});
    i = j;
  }
  return runs;
}

// Sets an edit into a blank, a few pixels in from each end.
void SetInto(QLineEdit* edit, const QPair<int, int>& run, int top) {
  edit->setGeometry(run.first + 4, top, std::max(40, run.second - run.first - 8), edit->height());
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
    Label3->setText(px ? kBlankMp : kBlankM);
    Edit1->setText(FloatToText(m));
    Edit2->setText(FloatToText(px ? p : D * unit));
  } else if (c == mcApparent) {
    Label3->setText(px ? kBlankmp : kBlankm);
    Edit1->setText(FloatToText(M));
    Edit2->setText(FloatToText(px ? p : D * unit));
  } else if (px) {
    Label2->setText(QStringLiteral("0,2 (M — m) — 1"));
    Label3->setText(kBlankP);
    Label4->setText(QStringLiteral("0,2 (                                          —                                          ) — 1"));
    Edit1->setText(FloatToText(M));
    Edit2->setText(FloatToText(m));
  } else {
    Label2->setText(QStringLiteral("1 + 0,2 (m — M)"));
    Label3->setText(kBlankD);
    Label4->setText(QStringLiteral("1 + 0,2 (                                          —                                          )"));
    Edit1->setText(FloatToText(m));
    Edit2->setText(FloatToText(M));
  }
  // The edits go into the blanks of the second copy of the formula, as this
  // font draws them; the result after its "=".
  const int top = power ? 112 : 120;
  Label4->move(power && px ? 61 : 64, Label4->y());
  const QList<QPair<int, int>> runs = BlankRuns(power ? Label4 : Label3);
  if (runs.size() >= 2) {
    SetInto(Edit1, runs[0], top);
    SetInto(Edit2, runs[1], top);
  }
  const QFontMetrics fm(Label3->font());
  const int afterEquals = Label3->x() + fm.horizontalAdvance(Label3->text()) + 6;
  Edit3->setGeometry(afterEquals, top, std::max(80, width() - afterEquals - 8), Edit3->height());
}

void TForm21::LayOutLuminosity() {
  if (LuminosityChoice() == lcLuminosity) {
    Label6->setText(LuminosityFormula(lcLuminosity));
    Label7->setText(QStringLiteral("5 — M"));
    Label7->setVisible(true);
    Label8->setText(QStringLiteral("L = 2,512                             ="));
    Label9->setText(QStringLiteral("5 —"));
    Label9->setVisible(true);
    SetInto(Edit4, BlankRuns(Label8).value(0, {334, 434}), 190);
    Edit5->move(Label8->x() + QFontMetrics(Label8->font()).horizontalAdvance(Label8->text()) + 6, 198);
  } else {
    Label6->setText(LuminosityFormula(lcAbsolute));
    Label7->setVisible(false);
    Label8->setText(QStringLiteral("M = 5 — 2,5 lg                          ="));
    Label9->setVisible(false);
    SetInto(Edit4, BlankRuns(Label8).value(0, {350, 450}), 198);
    Edit5->move(Label8->x() + QFontMetrics(Label8->font()).horizontalAdvance(Label8->text()) + 6, 198);
  }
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
