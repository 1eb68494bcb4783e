#include "calculators/kepler_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include <algorithm>

#include "calculators/calculator_controls.h"
#include "calculators/formula_painter.h"
#include "calculators/kepler_problem_panel.h"
#include "common/text_numbers.h"

namespace {

constexpr int kTopBar = 40;
constexpr int kOptionsWidth = 280;

// The drawing surface shows the animation's frame; it draws nothing itself.
class TKeplerSurface : public QWidget {
 public:
  TKeplerSurface(const TKeplerAnimation& animation, QWidget* parent) : QWidget(parent), animation_(animation) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    const QImage& frame = animation_.Frame();
    if (frame.isNull()) {
      p.fillRect(rect(), Qt::white);
      return;
    }
    for (const QRect& r : event->region()) p.drawImage(r.topLeft(), frame, r);
  }

 private:
  const TKeplerAnimation& animation_;
};

QCheckBox* Box(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, bool checked) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setGeometry(left, top, width, 20);
  c->setChecked(checked);
  return c;
}

QFrame* OptionPanel(QWidget* parent, const QString& name) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFrameStyle(QFrame::Panel | QFrame::Raised);
  f->setAutoFillBackground(true);
  QPalette pal = f->palette();
  pal.setColor(QPalette::Window, QColor(240, 240, 240));
  pal.setColor(QPalette::WindowText, Qt::black);
  f->setPalette(pal);
  return f;
}

QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(left, top, width, 18);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A number with a fixed count of decimals and the program's separator.
QString Decimal(double v, int decimals) {
  QString t = QString::number(v, 'f', decimals);
  t.replace(QLatin1Char('.'), ReaderDecimalSeparator());
  return t;
}

}  // namespace

TForm24::TForm24(QWidget* parent) : QDialog(parent), animation_(std::make_unique<TKeplerAnimation>()) {
  setObjectName(QStringLiteral("Form24"));
  setWindowTitle(QStringLiteral("Законы Кеплера"));
  QFont f = FormulaFont(13);
  setFont(f);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  BuildTopBar();
  Image1 = new TKeplerSurface(*animation_, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  BuildFirstLawOptions();
  BuildSecondLawOptions();
  BuildThirdLawOptions();
  ProblemPanel1 = new TKeplerProblemPanel(kpFirstLaw, Image1);
  ProblemPanel2 = new TKeplerProblemPanel(kpSecondLaw, Image1);
  ProblemPanel3 = new TKeplerProblemPanel(kpThirdLaw, Image1);
  for (QWidget* w : {static_cast<QWidget*>(ProblemPanel1), static_cast<QWidget*>(ProblemPanel2),
                     static_cast<QWidget*>(ProblemPanel3)}) {
    QFont pf = FormulaFont(12);
    w->setFont(pf);
    w->hide();
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(30);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  // The whole work area, the title bar included: the client is the area
  // less the title bar's height.
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
  const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  resize(area.width(), std::max(kTopBar + 100, area.height() - titleBar));
  move(area.topLeft());
  LayOut();
  FormChange();
}

TForm24::~TForm24() = default;

void TForm24::BuildTopBar() {
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("1-й закон Кеплера"), QStringLiteral("2-й закон Кеплера"),
                       QStringLiteral("3-й закон Кеплера")});
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(1, 300);
  TrackBar1->setValue(150);
  TrackBar1->setTickInterval(25);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar2 = new QSlider(Qt::Horizontal, this);
  TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
  TrackBar2->setRange(0, 99);
  TrackBar2->setValue(45);
  TrackBar2->setTickInterval(10);
  TrackBar2->setTickPosition(QSlider::TicksBelow);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { FormChange(); });
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { FormChange(); });
  connect(TrackBar2, &QSlider::valueChanged, this, [this] { FormChange(); });
}

void TForm24::BuildFirstLawOptions() {
  Panel1 = OptionPanel(Image1, QStringLiteral("Panel1"));
  const QStringList boxes = {QStringLiteral("Таймер"),        QStringLiteral("Окружность"),
                             QStringLiteral("Эллипс"),        QStringLiteral("Полуоси"),
                             QStringLiteral("Солнце"),        QStringLiteral("Перигелий"),
                             QStringLiteral("Афелий"),        QStringLiteral("Радиус-вектор"),
                             QStringLiteral("M - радиус"),    QStringLiteral("E - радиус")};
  const TKeplerOptions& o = animation_->Options();
  const bool checked[] = {o.Timer1, o.Circle, o.Ellipse, o.Axes, o.Sun1, o.Perihelion, o.Aphelion, o.RadiusVector,
                          o.MRadius, o.ERadius};
  int y = 6;
  for (int i = 0; i < boxes.size(); ++i, y += 21)
    FirstLawBoxes << Box(Panel1, QStringLiteral("CheckBox%1").arg(i + 1), boxes[i], 8, y, 210, checked[i]);
  Caption(Panel1, QStringLiteral("Надписи:"), 8, y + 4, 200);
  y += 24;
  const QStringList labels = {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("Q"), QStringLiteral("q"),
                              QStringLiteral("θ"), QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("x"),
                              QStringLiteral("y"), QStringLiteral("r")};
  for (int i = 0; i < labels.size(); ++i)
    LabelBoxes << Box(Panel1, QStringLiteral("CheckBoxLabel%1").arg(i + 1), labels[i], 8 + (i % 5) * 52,
                      y + (i / 5) * 21, 42, false);
  y += 2 * 21 + 4;
  Caption(Panel1, QStringLiteral("Формулы:"), 8, y, 200);
  y += 20;
  const QStringList formulas = {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("e"), QStringLiteral("Q"),
                                QStringLiteral("q"), QStringLiteral("Уравнение Кеплера"), QStringLiteral("Координаты")};
  for (int i = 0; i < formulas.size(); ++i) {
    const bool small = i < 5;
    FormulaBoxes << Box(Panel1, QStringLiteral("CheckBoxFormula%1").arg(i + 1), formulas[i],
                        small ? 8 + i * 52 : 8, small ? y : y + 21 * (i - 4), small ? 42 : 210, false);
  }
  y += 21 * 3 + 8;
  ButtonElements = new QPushButton(QStringLiteral("Вычислить ЭО"), Panel1);
  ButtonElements->setObjectName(QStringLiteral("Button1"));
  ButtonElements->setToolTip(QStringLiteral("Вычислить элементы орбиты"));
  ButtonElements->setGeometry(8, y, 210, 26);
  ButtonEquation = new QPushButton(QStringLiteral("Вычислить УК"), Panel1);
  ButtonEquation->setObjectName(QStringLiteral("Button2"));
  ButtonEquation->setToolTip(QStringLiteral("Вычислить уравнения Кеплера"));
  ButtonEquation->setGeometry(8, y + 30, 210, 26);
  Panel1->resize(kOptionsWidth - 4, y + 64);
  for (QCheckBox* c : FirstLawBoxes + LabelBoxes + FormulaBoxes)
    connect(c, &QCheckBox::toggled, this, [this] { OptionsChange(); });
  connect(ButtonElements, &QPushButton::clicked, this, [this] { TogglePanel(ProblemPanel1, showPanel1_); });
  connect(ButtonEquation, &QPushButton::clicked, this, [this] { TogglePanel(ProblemPanel2, showPanel2_); });
}

void TForm24::BuildSecondLawOptions() {
  Panel2 = OptionPanel(Image1, QStringLiteral("Panel2"));
  Caption(Panel2, QStringLiteral("Интервал, M:"), 8, 6, 200);
  TrackBar3 = new QSlider(Qt::Vertical, Panel2);
  TrackBar3->setObjectName(QStringLiteral("TrackBar3"));
  TrackBar3->setRange(0, 11);
  TrackBar3->setInvertedAppearance(true);  // 10° at the top
  TrackBar3->setTickPosition(QSlider::TicksRight);
  TrackBar3->setTickInterval(1);
  TrackBar3->setPageStep(1);
  TrackBar3->setValue(animation_->Options().Interval);
  const int step = 20, top = 30;
  TrackBar3->setGeometry(10, top - 4, 30, step * 11 + 22);
  for (int i = 0; i < 12; ++i) {
    auto* l = new QLabel(QStringLiteral("%1°").arg(SecondLawIntervals()[i]), Panel2);
    l->setGeometry(46, top + step * i - 2, 60, 18);
  }
  int y = top + step * 12 + 12;
  const QStringList boxes = {QStringLiteral("Таймер"), QStringLiteral("Солнце"), QStringLiteral("2 цвета")};
  const bool checked[] = {true, false, false};
  for (int i = 0; i < boxes.size(); ++i, y += 21)
    SecondLawBoxes << Box(Panel2, QStringLiteral("CheckBox2_%1").arg(i + 1), boxes[i], 8, y, 200, checked[i]);
  Panel2->resize(kOptionsWidth - 4, y + 8);
  connect(TrackBar3, &QSlider::valueChanged, this, [this] { OptionsChange(); });
  for (QCheckBox* c : SecondLawBoxes) connect(c, &QCheckBox::toggled, this, [this] { OptionsChange(); });
}

void TForm24::BuildThirdLawOptions() {
  Panel3 = OptionPanel(Image1, QStringLiteral("Panel3"));
  PlaceRadioGroup(Panel3, QStringLiteral("RadioGroup1"), QStringLiteral("Режим:"),
                  {QStringLiteral("Общий случай"), QStringLiteral("Звезда - планета - спутник"),
                   QStringLiteral("Звезда - 2 планеты")},
                  6, 4, kOptionsWidth - 16, 84, 1, RadioGroup1);
  int y = 96;
  const QStringList boxes = {QStringLiteral("Таймер"), QStringLiteral("Окружности"), QStringLiteral("Солнце/звезда"),
                             QStringLiteral("Формулы")};
  const bool checked[] = {true, true, true, false};
  for (int i = 0; i < boxes.size(); ++i, y += 21)
    ThirdLawBoxes << Box(Panel3, QStringLiteral("CheckBox3_%1").arg(i + 1), boxes[i], 8, y, 200, checked[i]);
  ButtonThirdLaw = new QPushButton(QStringLiteral("Вычислить"), Panel3);
  ButtonThirdLaw->setObjectName(QStringLiteral("Button3"));
  ButtonThirdLaw->setGeometry(8, y + 4, 210, 26);
  Panel3->resize(kOptionsWidth - 4, y + 38);
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { FormChange(); });
  for (QCheckBox* c : ThirdLawBoxes) connect(c, &QCheckBox::toggled, this, [this] { OptionsChange(); });
  connect(ButtonThirdLaw, &QPushButton::clicked, this, [this] { TogglePanel(ProblemPanel3, showPanel3_); });
}

TKeplerLaw TForm24::Law() const { return static_cast<TKeplerLaw>(std::max(0, ComboBox1->currentIndex())); }

void TForm24::LayOut() {
  const int w = width();
  ComboBox1->setGeometry(8, 8, 190, 24);
  // The two track bars share the free width equally, each with its label.
  const int labelWidth = 250;
  const int free = std::max(2 * 160, w - 8 - 190 - 16 - 2 * labelWidth - 16);
  const int bar = free / 2;
  int x = 8 + 190 + 16;
  Label1->setGeometry(x, 10, labelWidth, 20);
  TrackBar1->setGeometry(x + labelWidth, 6, bar, 30);
  x += labelWidth + bar + 8;
  Label2->setGeometry(x, 10, labelWidth - 40, 20);
  TrackBar2->setGeometry(x + labelWidth - 40, 6, bar, 30);
  Image1->setGeometry(0, kTopBar, w, std::max(1, height() - kTopBar));
  for (QFrame* p : {Panel1, Panel2, Panel3}) p->move(Image1->width() - p->width() - 6, 6);
  for (QWidget* p : {static_cast<QWidget*>(ProblemPanel1), static_cast<QWidget*>(ProblemPanel2),
                     static_cast<QWidget*>(ProblemPanel3)})
    p->move(std::max(0, (Image1->width() - p->width()) / 2), std::max(0, (Image1->height() - p->height()) / 2));
}

void TForm24::FormChange() {
  const TKeplerLaw law = Law();
  const double a = TrackBar1->value() / 10.0, e = TrackBar2->value() / 100.0;
  Label1->setText(QStringLiteral("Большая полуось, a = ") + Decimal(a, 1) + QStringLiteral(" а.е."));
  Label2->setText(QStringLiteral("Эксцентриситет, e = ") + Decimal(e, 2));
  const bool elements = law != klThird;
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(TrackBar1),
                     static_cast<QWidget*>(Label2), static_cast<QWidget*>(TrackBar2)})
    w->setEnabled(elements);
  Panel1->setVisible(law == klFirst);
  Panel2->setVisible(law == klSecond);
  Panel3->setVisible(law == klThird);
  ApplyPanelVisibility();
  animation_->SetLaw(law);
  animation_->SetElements(a, e);
  animation_->Options().Mode = static_cast<TThirdLawMode>(CheckedIndex(RadioGroup1));
  animation_->Restart(Image1->size());
  animation_->TakeDirty();
  Image1->update();
}

void TForm24::OptionsChange() {
  TKeplerOptions& o = animation_->Options();
  bool* first[] = {&o.Timer1, &o.Circle, &o.Ellipse, &o.Axes, &o.Sun1, &o.Perihelion, &o.Aphelion, &o.RadiusVector,
                   &o.MRadius, &o.ERadius};
  for (int i = 0; i < FirstLawBoxes.size(); ++i) *first[i] = FirstLawBoxes[i]->isChecked();
  for (int i = 0; i < LabelBoxes.size(); ++i) o.Labels[i] = LabelBoxes[i]->isChecked();
  for (int i = 0; i < FormulaBoxes.size(); ++i) o.Formulas[i] = FormulaBoxes[i]->isChecked();
  o.Interval = TrackBar3->value();
  o.Timer2 = SecondLawBoxes[0]->isChecked();
  o.Sun2 = SecondLawBoxes[1]->isChecked();
  o.TwoColours = SecondLawBoxes[2]->isChecked();
  o.Timer3 = ThirdLawBoxes[0]->isChecked();
  o.Circles = ThirdLawBoxes[1]->isChecked();
  o.Star = ThirdLawBoxes[2]->isChecked();
  o.Formulas3 = ThirdLawBoxes[3]->isChecked();
  animation_->OptionsChanged();
  Image1->update(animation_->TakeDirty());
}

void TForm24::Timer1Timer() {
  if (!isVisible()) return;
  animation_->Tick();
  Image1->update(animation_->TakeDirty());
}

void TForm24::TogglePanel(TKeplerProblemPanel* panel, bool& shown) {
  shown = !shown;
  ApplyPanelVisibility();
  if (shown) {
    panel->raise();
    panel->Solve();
  }
}

void TForm24::ApplyPanelVisibility() {
  const TKeplerLaw law = Law();
  ProblemPanel1->setVisible(law == klFirst && showPanel1_);
  ProblemPanel2->setVisible(law == klFirst && showPanel2_);
  ProblemPanel3->setVisible(law == klThird && showPanel3_);
}

void TForm24::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOut();
  FormChange();
}

void TForm24::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Timer1->start();
}

void TForm24::hideEvent(QHideEvent* event) {
  Timer1->stop();
  QDialog::hideEvent(event);
}
