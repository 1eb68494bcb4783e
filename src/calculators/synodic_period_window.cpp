#include "calculators/synodic_period_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "calculators/calculator_controls.h"
#include "common/text_numbers.h"

namespace {

constexpr int kDrawLeft = 220;

struct TFraction {
  const char* numerator;
  int numeratorX;
  const char* denominator;
  int denominatorX;
  int barX, barLength;
};

}  // namespace

TForm25::TForm25(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form25"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Синодический период"));
  setFixedSize(486, 208);
  PlaceRadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Конфигурация:"),
                  {QStringLiteral("Внутренняя планета"), QStringLiteral("Внешняя планета")}, 8, 4, 204, 56, 1,
                  RadioGroup1);
  // The defaults P = 12 and T = 1 are those of a planet outside the Earth's orbit.
  SetCheckedIndex(RadioGroup1, scOuter);
  PlaceRadioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("Вычислить:"),
                  {QStringLiteral("Синодический период планеты, S"), QStringLiteral("Сидерический период планеты, P"),
                   QStringLiteral("Сидерический период Земли, T")},
                  8, 64, 204, 76, 1, RadioGroup2);
  Label1 = PlaceLabel(this, QStringLiteral("Label1"), QString(), 8, 150, 30);
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QStringLiteral("12"), 40, 146, 64);
  Label2 = PlaceLabel(this, QStringLiteral("Label2"), QString(), 112, 150, 30);
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QStringLiteral("1"), 144, 146, 64);
  for (QLabel* l : {Label1, Label2}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("Вычислить"), kDrawLeft, 176, 90);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Calculate(); });
  connect(Edit2, &QLineEdit::textChanged, this, [this] { Calculate(); });
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { Calculate(); });
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { Calculate(); });
  Calculate();
}

TSynodicConfiguration TForm25::Configuration() const {
  return static_cast<TSynodicConfiguration>(CheckedIndex(RadioGroup1));
}

TSynodicTarget TForm25::Target() const { return static_cast<TSynodicTarget>(CheckedIndex(RadioGroup2)); }

void TForm25::Calculate() {
  Label1->setText(SynodicInputName(Target(), 0) + QStringLiteral(" ="));
  Label2->setText(SynodicInputName(Target(), 1) + QStringLiteral(" ="));
  // A refused entry gives no result: its message stands in the result's place.
  double u = 0, v = 0;
  QString fault;
  const QString first = SynodicQuantityCaption(SynodicInputName(Target(), 0));
  const QString second = SynodicQuantityCaption(SynodicInputName(Target(), 1));
  const bool read1 = ReadFieldQuietly(Edit1, first, u, fault);
  if (!read1 && fault.isEmpty()) fault = UnreadNumberMessage(first);
  const bool read2 = read1 && ReadFieldQuietly(Edit2, second, v, fault);
  if (read1 && !read2 && fault.isEmpty()) fault = UnreadNumberMessage(second);
  if (!read2) {
    Result = TSynodicResult{};
    Result.Error = fault;
    Result.InputFault = true;
  } else {
    Result = SolveSynodicPeriod(Configuration(), Target(), u, v);
  }
  update();
}

void TForm25::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.fillRect(QRect(kDrawLeft, 0, width() - kDrawLeft, Button1->y() - 2), palette().window());
  QFont f = font();
  f.setPointSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  const QFontMetrics fm(f);
  const int ascent = fm.ascent();
  const auto text = [&](int x, int y, const QString& s) { p.drawText(kDrawLeft + x, y + ascent, s); };
  const auto bar = [&](int x, int y, int length) { p.fillRect(kDrawLeft + x, y, length, 2, Qt::black); };
  const bool outer = Configuration() == scOuter;
  int y = 8;
  // The relation: outer 1/T - 1/P = 1/S, inner 1/P - 1/T = 1/S.
  if (outer) {
    text(8, y, QStringLiteral("1"));
    text(57, y, QStringLiteral("1"));
    text(107, y, QStringLiteral("1"));
    text(33, y + 11, QStringLiteral("—"));
    text(82, y + 11, QStringLiteral("="));
    text(8, y + 21, QStringLiteral("T"));
    text(56, y + 21, QStringLiteral("P"));
    text(106, y + 21, QStringLiteral("S"));
    bar(0, y + 21, 25);
    bar(50, y + 21, 24);
    bar(99, y + 21, 25);
  } else {
    text(7, y, QStringLiteral("1"));
    text(57, y, QStringLiteral("1"));
    text(107, y, QStringLiteral("1"));
    text(32, y + 11, QStringLiteral("—"));
    text(82, y + 11, QStringLiteral("="));
    text(6, y + 21, QStringLiteral("P"));
    text(57, y + 21, QStringLiteral("T"));
    text(106, y + 21, QStringLiteral("S"));
    bar(0, y + 21, 24);
    bar(49, y + 21, 25);
    bar(99, y + 21, 25);
  }
  y += 49;
  static const TFraction kOuter[3] = {{"PT", 50, "P — T", 40, 34, 54},
                                      {"ST", 50, "S — T", 40, 33, 56},
                                      {"SP", 49, "S + P", 39, 32, 57}};
  static const TFraction kInner[3] = {{"TP", 52, "T — P", 42, 34, 56},
                                      {"ST", 50, "S + T", 40, 33, 56},
                                      {"SP", 49, "S — P", 39, 32, 57}};
  const TFraction& fr = (outer ? kOuter : kInner)[Target()];
  text(0, y + 11, SynodicTargetName(Target()) + QStringLiteral(" ="));
  text(fr.numeratorX, y, QString::fromUtf8(fr.numerator));
  // The drawn denominator sits a line lower than the numerator.
  text(fr.denominatorX, y + 24, QString::fromUtf8(fr.denominator));
  bar(fr.barX, y + 21, fr.barLength);
  y += 49;
  if (!Result.Error.isEmpty()) {
    // The message, in the window's own font, wrapped in the result's place.
    p.setFont(font());
    p.setPen(Qt::red);
    p.drawText(QRect(kDrawLeft, y, width() - kDrawLeft - 4, Button1->y() - y - 2), Qt::TextWordWrap,
               Result.Error);
    return;
  }
  text(0, y, SynodicResultText(Target(), Result));
}
