#include "calculators/culmination_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/calculator_controls.h"
#include "common/text_numbers.h"

namespace {

constexpr double kRad = std::numbers::pi / 180;

int SymbolOffset(char symbol, bool small) {
  if (symbol == 'j') return small ? 7 : 11;
  if (symbol == 'd') return small ? 5 : 10;
  return small ? 6 : 10;
}

// Draws a symbol with an optional subscript and the rest of its token, the
// top of the text at y.
int DrawToken(QPainter& p, int x, int y, char symbol, const QString& subscript, const QString& rest, int points) {
  QFont f = p.font();
  f.setPointSize(points);
  f.setBold(true);
  QFont greek = f;
  greek.setBold(false);
  p.setFont(symbol == 'h' ? f : greek);
  p.drawText(x, y + QFontMetrics(p.font()).ascent(), SymbolName(symbol));
  int c = SymbolOffset(symbol, points < 12);
  if (!subscript.isEmpty()) {
    QFont s = f;
    s.setPointSize(8);
    p.setFont(s);
    p.drawText(x + c, y + 9 + QFontMetrics(s).ascent(), subscript);
    c += 8;
  }
  p.setFont(f);
  if (rest.isEmpty()) return x + c;
  p.drawText(x + c + 5, y + QFontMetrics(f).ascent(), rest);
  return x + c + 5 + QFontMetrics(f).horizontalAdvance(rest);
}

// The names of the inputs, each with "=", in the small picture beside the edits.
class TInputNames : public QWidget {
 public:
  explicit TInputNames(TForm26* form, QWidget* parent) : QWidget(parent), form_(form) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(Qt::black);
    const TCulminationTarget t = form_->Target();
    DrawToken(p, 0, 2, CulminationInputSymbol(t, 0), QString(), QStringLiteral("="), 10);
    DrawToken(p, 0, 28, CulminationInputSymbol(t, 1), QString(), QStringLiteral("="), 10);
  }

 private:
  TForm26* form_;
};

QLabel* Note(QWidget* parent, const QString& name, int left, int top) {
  QLabel* l = PlaceLabel(parent, name, QStringLiteral("Только —90°"), left, top, 90);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::red);
  l->setPalette(pal);
  l->setVisible(false);
  return l;
}

}  // namespace

TForm26::TForm26(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form26"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Высота светила в кульминации"));
  setFixedSize(720, 551);
  RadioGroup1Box = PlaceRadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Вычислить для..."),
                                   {QStringLiteral("верхней кульминации"), QStringLiteral("нижней кульминации")}, 8, 8,
                                   180, 60, 1, RadioGroup1);
  PlaceRadioGroup(this, QStringLiteral("RadioGroup2"), QString(),
                  {QStringLiteral("высоту светила"), QStringLiteral("географическую широту"),
                   QStringLiteral("склонение светила")},
                  8, 74, 180, 70, 1, RadioGroup2);
  Image1 = new TInputNames(this, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 152, 34, 50);
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QStringLiteral("50"), 44, 152, 60);
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QStringLiteral("30"), 44, 178, 60);
  Label1 = Note(this, QStringLiteral("Label1"), 110, 155);
  Label2 = Note(this, QStringLiteral("Label2"), 110, 181);
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("Вычислить"), 8, 208, 96);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Calculate(); });
  connect(Edit2, &QLineEdit::textChanged, this, [this] { Calculate(); });
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { Calculate(); });
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { Calculate(); });
  Calculate();
}

TCulminationKind TForm26::Kind() const { return static_cast<TCulminationKind>(CheckedIndex(RadioGroup1)); }
TCulminationTarget TForm26::Target() const { return static_cast<TCulminationTarget>(CheckedIndex(RadioGroup2)); }

void TForm26::Calculate() {
  const auto name = [](char symbol) { return SymbolName(symbol); };
  double first = 0, second = 0;
  Refusal.clear();
  const QString n1 = name(CulminationInputSymbol(Target(), 0)), n2 = name(CulminationInputSymbol(Target(), 1));
  if (!ReadFieldQuietly(Edit1, n1, first, Refusal)) {
    if (Refusal.isEmpty()) Refusal = UnreadNumberMessage(n1);
  } else if (!ReadFieldQuietly(Edit2, n2, second, Refusal)) {
    if (Refusal.isEmpty()) Refusal = UnreadNumberMessage(n2);
  }
  Result = SolveCulmination(Kind(), Target(), first, second);
  if (!Refusal.isEmpty()) Result = TCulminationResult{};
  const auto note = [](QLabel* label, int clamp) {
    label->setVisible(clamp != 0);
    label->setText(clamp > 0 ? QStringLiteral("Только +90°") : QStringLiteral("Только —90°"));
  };
  note(Label1, Result.FirstClamp);
  note(Label2, Result.SecondClamp);
  Image1->update();
  update();
}

void TForm26::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  DrawFormulas(p);
  DrawDiagram(p);
}

void TForm26::DrawFormulas(QPainter& p) {
  p.setPen(Qt::black);
  int y = Button1->geometry().bottom() + 16;
  if (!Refusal.isEmpty()) {
    p.setFont(font());
    p.setPen(Qt::red);
    p.drawText(QRect(8, y, RadioGroup1Box->x() + RadioGroup1Box->width() - 8, height() - y - 8), Qt::TextWordWrap,
               Refusal);
    return;
  }
  if (!Result.AnyValid) {
    QFont f = font();
    f.setPointSize(12);
    f.setBold(true);
    p.setFont(f);
    const int ascent = QFontMetrics(f).ascent();
    for (const QString& s : {QStringLiteral("Упс!"), QStringLiteral("А исходные данные"),
                             QStringLiteral("надо вводить"), QStringLiteral("корректно!")}) {
      p.drawText(8, y + ascent, s);
      y += 20;
    }
    return;
  }
  const char symbol = CulminationSymbol(Target());
  for (int i = 0; i < static_cast<int>(Result.Solutions.size()); ++i) {
    const TCulminationSolution& s = Result.Solutions[i];
    if (!s.Valid) continue;
    const QString sub = Result.Subscripts ? QString::number(i + 1) : QString();
    // The designed places, moved right where this font's text is wider.
    int end = 0;
    for (const TFormulaToken& t : s.Formula)
      end = DrawToken(p, std::max(Result.Subscripts ? t.XSub : t.X, end + 6), y, t.Symbol, sub, t.Rest, 12);
    DrawToken(p, 8, y + 24, symbol, sub, QStringLiteral("= ") + FloatToText(s.Value) + QStringLiteral("°"), 12);
    y += 24 + 30;
  }
}

void TForm26::DrawDiagram(QPainter& p) {
  const int w = width() - RadioGroup1Box->width() - RadioGroup1Box->x();
  const int cx = width() - w / 2, cy = height() / 2;
  const int R = std::min(w / 2, height() / 2) - 36;
  const auto at = [&](double a, double d) {
    return QPoint(static_cast<int>(std::lround(cx + d * std::cos(a * kRad))),
                  static_cast<int>(std::lround(cy - d * std::sin(a * kRad))));
  };
  QFont f = font();
  f.setPointSize(10);
  f.setBold(false);
  const auto label = [&](double a, double d, char symbol, const QString& text, const QString& sub) {
    const QPoint q = at(a, d) - QPoint(5, 10);
    if (symbol != 0) {
      DrawToken(p, q.x(), q.y(), symbol, sub, QString(), 10);
    } else {
      p.setFont(f);
      p.drawText(q.x(), q.y() + QFontMetrics(f).ascent(), text);
      if (!sub.isEmpty()) {
        QFont s = f;
        s.setPointSize(8);
        p.setFont(s);
        p.drawText(q.x() + 8, q.y() + 9 + QFontMetrics(s).ascent(), sub);
      }
    }
  };
  const auto arc = [&](double from, double to, int radius) {
    const double start = std::min(from, to), span = std::fabs(to - from);
    p.drawArc(QRect(cx - radius, cy - radius, 2 * radius, 2 * radius), static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround(span * 16)));
  };
  // Frame.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 255, 0), 2));
  p.drawEllipse(QPoint(cx, cy), R, R);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(cx - R, cy, cx + R, cy);
  p.drawLine(cx, cy - R, cx, cy + R);
  label(180, R + 15, 0, QStringLiteral("S"), QString());
  label(0, R + 15, 0, QStringLiteral("N"), QString());
  label(90, R + 15, 0, QStringLiteral("Z"), QString());
  label(270, R + 15, 0, QStringLiteral("Z"), QStringLiteral("1"));
  p.setFont(f);
  p.drawText(cx + 3, cy + QFontMetrics(f).ascent(), QStringLiteral("O"));

  const TCulminationSolution* s = nullptr;
  for (const auto& sol : Result.Solutions)
    if (sol.Valid) {
      s = &sol;
      break;
    }
  // Without a valid solution the axis of the typed latitude is still drawn.
  const double phi = s ? s->Phi : (Target() == ctLatitude ? 0 : Result.First == 0 ? 0 : Result.First);
  // Axis and equator.
  p.setPen(QPen(Qt::blue, 2));
  const char* names[4] = {"P", "Q", "P", "Q"};
  for (int k = 0; k < 4; ++k) {
    p.drawLine(QPoint(cx, cy), at(phi + 90 * k, R));
    label(phi + 90 * k, R + 15, 0, QString::fromLatin1(names[k]), k >= 2 ? QStringLiteral("1") : QString());
  }
  p.setPen(QPen(Qt::blue, 1));
  arc(0, phi, 40);
  DrawToken(p, cx + 42, phi > 0 ? cy - 21 : cy - 5, 'j', QString(), QString(), 10);
  if (s == nullptr) return;

  // Declination.
  const bool upper = Kind() == ckUpper;
  const double equator = upper ? phi + 90 : phi - 90;
  const double object = upper ? phi + 90 - s->Delta : phi - 90 + s->Delta;
  p.setPen(QPen(QColor(0, 128, 0), 2));
  p.drawLine(QPoint(cx, cy), at(object, R));
  p.setPen(QPen(QColor(0, 128, 0), 1));
  arc(equator, object, 70);
  arc(equator, object, 73);
  const double towardObject = object >= equator ? 1 : -1;
  label(equator + 7.5 * towardObject, 82, 'd', QString(), QString());

  // Altitude.
  const double horizon = s->Horizon;
  p.setPen(QPen(Qt::red, 3));
  p.drawLine(QPoint(cx, cy), at(object, R));
  p.setPen(QPen(Qt::red, 1));
  // The object's angle counted from the horizon direction the table names.
  double target = object;
  while (target - horizon > 180) target -= 360;
  while (target - horizon < -180) target += 360;
  for (int radius : {102, 105, 108}) arc(horizon, target, radius);
  label(horizon + 6 * (target >= horizon ? 1 : -1), 118, 'h', QString(), QString());
  p.setPen(QPen(Qt::red, 7, Qt::SolidLine, Qt::RoundCap));
  p.drawPoint(at(object, R));
  p.setPen(Qt::black);
  label(object, R + 15, 0, QStringLiteral("M"), QString());
}
