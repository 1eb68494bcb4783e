#include "calculators/kepler_problem_panel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "calculators/formula_painter.h"
#include "calculators/kepler_first_law.h"
#include "calculators/kepler_second_law.h"
#include "calculators/kepler_third_law.h"
#include "common/text_numbers.h"

namespace {

const QColor kCream(255, 251, 240);
const QColor kHeading(0, 0, 255);
const QColor kFormula(0, 128, 0);
const QColor kValue(255, 0, 0);
const QColor kOtherRoot(255, 0, 255);
const QColor kGreyLabel(160, 160, 160);
const QColor kTitle(0, 0, 128);

constexpr int kRow = 22;

QCheckBox* AddCheck(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setGeometry(left, top, width, 20);
  return c;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(left, top, width, 20);
  return l;
}

QLineEdit* AddEdit(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(left, top, width, 22);
  return e;
}

// Formula pieces written one under the other.
QStringList FormulaPieces(const QString& formula) {
  QStringList pieces;
  for (const QString& part : formula.split(QStringLiteral(";  "))) pieces += part.split(QStringLiteral(",  "));
  return pieces;
}

bool IsRefusal(const QString& line) { return line.contains(QStringLiteral("нет, т.к.")); }

}  // namespace

TKeplerProblemPanel::TKeplerProblemPanel(TKeplerPanelKind kind, QWidget* parent) : QFrame(parent), kind_(kind) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kCream);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  switch (kind) {
    case kpFirstLaw:
      BuildFirstLaw();
      break;
    case kpSecondLaw:
      BuildSecondLaw();
      break;
    case kpThirdLaw:
      BuildThirdLaw();
      break;
  }
  for (QCheckBox* c : CheckBoxes) connect(c, &QCheckBox::clicked, this, [this] { Solve(); });
  for (QLineEdit* e : Edits) connect(e, &QLineEdit::textChanged, this, [this] { Solve(); });
  Solve();
}

int TKeplerProblemPanel::LeftWidth() const { return kind_ == kpThirdLaw ? 300 : 260; }

void TKeplerProblemPanel::BuildFirstLaw() {
  setObjectName(QStringLiteral("PanelFirstLaw"));
  resize(860, 440);
  AddLabel(this, QStringLiteral("LabelGiven"), QStringLiteral("Дано:"), 10, 6, 100);
  for (int i = 0; i < flCount; ++i)
    CheckBoxes << AddCheck(this, QStringLiteral("CheckBox%1").arg(i + 1), FirstLawCaption(TFirstLawQuantity(i)), 10,
                           30 + kRow * i, 240);
  for (int i = 0; i < 2; ++i) {
    EditLabels << AddLabel(this, QStringLiteral("LabelEdit%1").arg(i + 1), QString(), 10, 150 + 30 * i, 40);
    Edits << AddEdit(this, QStringLiteral("Edit%1").arg(i + 1), 52, 148 + 30 * i, 120);
  }
  for (QCheckBox* c : CheckBoxes) connect(c, &QCheckBox::clicked, this, [this] { UpdateFirstLawLabels(); });
  UpdateFirstLawLabels();
}

void TKeplerProblemPanel::UpdateFirstLawLabels() {
  int slot = 0;
  for (int i = 0; i < flCount && slot < 2; ++i)
    if (CheckBoxes[i]->isChecked()) EditLabels[slot++]->setText(FirstLawSymbol(TFirstLawQuantity(i)) + QStringLiteral(" ="));
  for (; slot < 2; ++slot) EditLabels[slot]->setText(QString());
}

void TKeplerProblemPanel::BuildSecondLaw() {
  setObjectName(QStringLiteral("PanelSecondLaw"));
  resize(900, 640);
  AddLabel(this, QStringLiteral("LabelGiven"), QStringLiteral("Дано:"), 10, 6, 100);
  for (int i = 0; i < slCount; ++i)
    CheckBoxes << AddCheck(this, QStringLiteral("CheckBox%1").arg(i + 1), SecondLawCaption(TSecondLawQuantity(i)), 10,
                           30 + kRow * i, 240);
  QLabel* hint = AddLabel(this, QStringLiteral("LabelHint"), QStringLiteral("Выберите необходимое количество значений."),
                          10, 30 + kRow * slCount + 4, 240);
  hint->setWordWrap(true);
  hint->resize(240, 36);
  const int top = 30 + kRow * slCount + 48;
  for (int i = 0; i < slCount; ++i) {
    EditLabels << AddLabel(this, QStringLiteral("LabelEdit%1").arg(i + 1),
                           SecondLawSymbol(TSecondLawQuantity(i)) + QStringLiteral(" ="), 10, top + 2 + 28 * i, 40);
    Edits << AddEdit(this, QStringLiteral("Edit%1").arg(i + 1), 52, top + 28 * i, 120);
  }
}

void TKeplerProblemPanel::BuildThirdLaw() {
  setObjectName(QStringLiteral("PanelThirdLaw"));
  resize(940, 640);
  AddLabel(this, QStringLiteral("LabelGiven"), QStringLiteral("Дано:"), 10, 6, 100);
  for (int i = 0; i < tlCount; ++i)
    CheckBoxes << AddCheck(this, QStringLiteral("CheckBox%1").arg(i + 1), ThirdLawCaption(TThirdLawQuantity(i)), 10,
                           30 + kRow * i, 280);
  const int optionsTop = 30 + kRow * tlCount + 6;
  SameAsSun = AddCheck(this, QStringLiteral("CheckBoxSameAsSun"), QStringLiteral("Совпадает с массой Солнца"), 10,
                       optionsTop, 280);
  SameAsPlanet = AddCheck(this, QStringLiteral("CheckBoxSameAsPlanet"), QStringLiteral("Совпадает с массой планеты"),
                          10, optionsTop + kRow, 280);
  Earth = AddCheck(this, QStringLiteral("CheckBoxEarth"), QStringLiteral("Принять T₁ = 1 год; a₁ = 1 а. е."), 10,
                   optionsTop + 2 * kRow, 280);
  const int top = optionsTop + 3 * kRow + 8;
  for (int i = 0; i < tlCount; ++i) {
    const int col = i % 2, row = i / 2;
    EditLabels << AddLabel(this, QStringLiteral("LabelEdit%1").arg(i + 1), ThirdLawSymbol(TThirdLawQuantity(i)),
                           10 + 145 * col, top + 2 + 28 * row, 30);
    Edits << AddEdit(this, QStringLiteral("Edit%1").arg(i + 1), 42 + 145 * col, top + 28 * row, 100);
  }
  for (int i = tlM1; i <= tlm2; ++i) {
    QPalette pal = EditLabels[i]->palette();
    pal.setColor(QPalette::WindowText, kGreyLabel);
    EditLabels[i]->setPalette(pal);
  }
  connect(SameAsSun, &QCheckBox::clicked, this, [this] { MassOptionClicked(SameAsSun); });
  connect(SameAsPlanet, &QCheckBox::clicked, this, [this] { MassOptionClicked(SameAsPlanet); });
  connect(Earth, &QCheckBox::clicked, this, [this] { EarthClicked(); });
}

void TKeplerProblemPanel::MassOptionClicked(QCheckBox* which) {
  if (guard_) return;
  guard_ = true;
  QCheckBox* other = which == SameAsSun ? SameAsPlanet : SameAsSun;
  if (which->isChecked()) other->setChecked(false);
  guard_ = false;
  const bool linked = SameAsSun->isChecked() || SameAsPlanet->isChecked();
  const bool earth = Earth->isChecked();
  CheckBoxes[tlM2]->setEnabled(!linked && !earth);
  Edits[tlM2]->setEnabled(!linked && !earth);
  EditLabels[tlM1]->setText(linked ? QStringLiteral("M") : ThirdLawSymbol(tlM1));
  Solve();
}

void TKeplerProblemPanel::EarthClicked() {
  const bool earth = Earth->isChecked();
  for (int i : {int(tlM1), int(tlm1), int(tlM2), int(tlm2), int(tlT1), int(tla1)}) {
    CheckBoxes[i]->setEnabled(!earth);
    Edits[i]->setEnabled(!earth);
  }
  SameAsSun->setEnabled(!earth);
  SameAsPlanet->setEnabled(!earth);
  CheckBoxes[tlT2]->setText(earth ? QStringLiteral("Сидерический период") : ThirdLawCaption(tlT2));
  CheckBoxes[tla2]->setText(earth ? QStringLiteral("Расстояние") : ThirdLawCaption(tla2));
  EditLabels[tlT2]->setText(earth ? QStringLiteral("T") : ThirdLawSymbol(tlT2));
  EditLabels[tla2]->setText(earth ? QStringLiteral("a") : ThirdLawSymbol(tla2));
  for (int i : {int(tlT1), int(tla1)}) {
    QPalette pal = EditLabels[i]->palette();
    pal.setColor(QPalette::WindowText, earth ? kGreyLabel : QColor(Qt::black));
    EditLabels[i]->setPalette(pal);
  }
  if (earth)
    Solve();
  else
    MassOptionClicked(SameAsSun);
}

void TKeplerProblemPanel::Solve() {
  switch (kind_) {
    case kpFirstLaw: {
      TFirstLawInput in;
      int slot = 0;
      for (int i = 0; i < flCount; ++i) {
        in.Ticked[i] = CheckBoxes[i]->isChecked();
        if (in.Ticked[i] && slot < 2) {
          const TNumberEntry e = ReadRealEntry(Edits[slot++]->text());
          in.Value[i] = e.Value;
          in.Unread[i] = !e.Ok;
        }
      }
      solution_ = SolveFirstLaw(in);
      break;
    }
    case kpSecondLaw: {
      TSecondLawInput in;
      for (int i = 0; i < slCount; ++i) {
        in.Ticked[i] = CheckBoxes[i]->isChecked();
        const TNumberEntry e = ReadRealEntry(Edits[i]->text());
        in.Value[i] = e.Value;
        in.Unread[i] = !e.Ok;
      }
      solution_ = SolveSecondLaw(in);
      break;
    }
    case kpThirdLaw: {
      TThirdLawInput in;
      for (int i = 0; i < tlCount; ++i) {
        in.Ticked[i] = CheckBoxes[i]->isChecked();
        const TNumberEntry e = ReadRealEntry(Edits[i]->text());
        in.Value[i] = e.Value;
        in.Unread[i] = !e.Ok;
      }
      in.SameAsSun = SameAsSun->isChecked();
      in.SameAsPlanet = SameAsPlanet->isChecked();
      in.Earth = Earth->isChecked();
      solution_ = SolveThirdLaw(in);
      break;
    }
  }
  update();
}

void TKeplerProblemPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  DrawnTexts.clear();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const TFormulaPainter fp(FormulaFont(13));
  const QFontMetrics fm(fp.Font());
  const int left = LeftWidth() + 10;
  const int width = this->width() - left - 10;
  const bool answerBox = kind_ != kpSecondLaw;
  const int answerTop = height() - 28 - fm.height() * std::max<qsizetype>(1, solution_.Answer.size());

  // "Найти:" in the left part, under the edits.
  if (kind_ != kpSecondLaw) {
    const int top = kind_ == kpFirstLaw ? 220 : Edits.back()->geometry().bottom() + 14;
    int y = top + fm.ascent();
    fp.DrawText(p, QStringLiteral("Найти:"), QPoint(10, y), kTitle);
    y += fm.height() + 2;
    QStringList sought;
    if (kind_ == kpFirstLaw) {
      for (const TSolutionLine& l : solution_.Lines) sought << l.Result.section(QLatin1Char(' '), 0, 0);
    } else if (solution_.Messages.isEmpty()) {
      for (const QString& a : solution_.Answer) sought << a.section(QStringLiteral(" = "), 0, 0) + QStringLiteral(" – ?");
    }
    for (const QString& s : sought) {
      fp.Draw(p, s, QPoint(22, y), Qt::black);
      DrawnTexts << s;
      y += fm.height() + 2;
    }
    if (kind_ == kpThirdLaw && !solution_.InputFault)
      for (const QString& m : solution_.Messages) {
        fp.DrawText(p, m, QPoint(22, y), kValue);
        DrawnTexts << m;
        y += fm.height() + 2;
      }
  }

  // "Решение:" centred over the right part.  `top` is the top of the next
  // line.
  p.setPen(QPen(QColor(192, 192, 192), 1));
  p.drawLine(left - 6, 8, left - 6, height() - 8);
  const QString title = QStringLiteral("Решение:");
  int top = 8;
  auto text = [&](const QString& t, int x, const QColor& colour) {
    fp.DrawText(p, t, QPoint(x, top + fm.ascent()), colour);
    DrawnTexts << t;
    top += fm.height() + 2;
  };
  auto formula = [&](const QString& f, int x, const QColor& colour) {
    const TFormulaPainter::TExtent e = fp.Measure(f);
    fp.Draw(p, f, QPoint(x, top + e.Ascent), colour);
    DrawnTexts << f;
    top += e.Height() + 4;
  };
  text(title, left + (width - fm.horizontalAdvance(title)) / 2, kTitle);
  top += 6;
  if (kind_ == kpFirstLaw)
    for (const QString& m : solution_.Messages)
      for (const QString& line : m.split(QStringLiteral("\r\n"))) text(line.trimmed(), left, kValue);
  // A given value outside its range: its message where the solution would be.
  if ((kind_ == kpSecondLaw && solution_.Unsupported) || (kind_ != kpFirstLaw && solution_.InputFault))
    for (const QString& m : solution_.Messages) text(m, left, kValue);

  const int bottom = answerBox ? answerTop - 6 : height() - 8;
  for (const TSolutionLine& l : solution_.Lines) {
    if (top > bottom) break;
    text(l.Heading, left, kHeading);
    for (QString piece : FormulaPieces(l.Formula)) {
      const QString given = QStringLiteral("Исходная формула: ");
      if (piece.startsWith(given)) {
        text(given.trimmed(), left + 12, kTitle);
        piece = piece.mid(given.size());
      }
      formula(piece, left + 24, kFormula);
    }
    // The value: the numbers substituted in green (first law), the found
    // value in red; two roots one under the other, the used one red.
    auto value = [&](const QString& t, const QColor& colour) {
      if (IsRefusal(t))
        text(t, left + 24, kValue);
      else
        formula(t, left + 24, colour);
    };
    const QColor resultColour = kind_ == kpFirstLaw ? kFormula : kValue;
    if (l.Second.isEmpty()) {
      value(l.Result, resultColour);
    } else {
      value(l.Result, l.SecondUsed ? kOtherRoot : kValue);
      value(l.Second, l.SecondUsed ? kValue : kOtherRoot);
    }
    top += 6;
  }

  if (answerBox) {
    int ay = answerTop + fm.ascent();
    fp.DrawText(p, QStringLiteral("Ответ:"), QPoint(10, ay), kTitle);
    for (const QString& a : solution_.Answer) {
      fp.DrawText(p, a, QPoint(80, ay), kValue);
      DrawnTexts << a;
      ay += fm.height() + 2;
    }
  }
}

void TKeplerProblemPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    dragStart_ = event->globalPosition().toPoint();
    raise();
  }
  Solve();
}

void TKeplerProblemPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint now = event->globalPosition().toPoint();
  move(pos() + now - dragStart_);
  dragStart_ = now;
}

void TKeplerProblemPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}
