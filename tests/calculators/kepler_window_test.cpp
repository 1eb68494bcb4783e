// The Kepler workshop window: the laws switch the controls and the drawing,
// the animation advances by its fixed steps, and the problem panels draw
// what the solvers return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/formula_painter.h"
#include "calculators/kepler_first_law.h"
#include "calculators/kepler_problem_panel.h"
#include "calculators/kepler_second_law.h"
#include "calculators/kepler_window.h"
#include "common/text_numbers.h"
#include "core/astro_constants.h"

namespace {


QString Local(QString s) { return s.replace(QLatin1Char('.'), ReaderDecimalSeparator()); }

void Paint(QWidget* w) { (void)w->grab(); }

TEST(KeplerWindow, LawsSwitchControlsAndDrawing) {
  TForm24 f;
  f.show();
  ASSERT_EQ(f.ComboBox1->count(), 3);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Законы Кеплера"));
  EXPECT_EQ(f.Label1->text(), QStringLiteral("Большая полуось, a = ") + Local(QStringLiteral("15.0")) + QStringLiteral(" а.е."));
  EXPECT_EQ(f.Label2->text(), Local(QStringLiteral("Эксцентриситет, e = 0.45")));
  EXPECT_EQ(f.Timer1->interval(), 30);
  EXPECT_TRUE(f.Panel1->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel2->isVisibleTo(&f));

  // The Sun sits at the focus (cx + A e, cy): yellow there.
  const TKeplerAnimation& a = f.Animation();
  const QPointF sun = a.Centre() + QPointF(a.SemiMajorPixels() * 0.45, 0);
  EXPECT_EQ(a.Frame().pixelColor(sun.toPoint()), QColor(255, 255, 0));
  EXPECT_DOUBLE_EQ(a.SemiMajorPixels(), 15 * a.Scale());

  // One degree of mean anomaly a tick; after a full turn M starts again.
  const double m0 = a.MeanAnomaly();
  for (int i = 0; i < 10; ++i) f.Timer1Timer();
  EXPECT_NEAR(a.MeanAnomaly() - m0, 10 * kRadPerDeg, 1e-9);
  for (int i = 0; i < 360; ++i) f.Timer1Timer();
  EXPECT_NEAR(a.MeanAnomaly(), m0 + 10 * kRadPerDeg, 1e-9);
  // "Таймер" off stops it.
  f.FirstLawBoxes[0]->setChecked(false);
  const double stopped = a.MeanAnomaly();
  f.Timer1Timer();
  EXPECT_EQ(a.MeanAnomaly(), stopped);

  // a at its minimum and e = 0.99: the narrow ellipse is still gone round.
  f.FirstLawBoxes[0]->setChecked(true);
  f.TrackBar1->setValue(1);
  f.TrackBar2->setValue(99);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("Большая полуось, a = ") + Local(QStringLiteral("0.1")) + QStringLiteral(" а.е."));
  for (int i = 0; i < 359; ++i) f.Timer1Timer();
  EXPECT_NEAR(a.MeanAnomaly(), 0, 1e-9);

  // Second law: 120° gives three sectors, grey and white with "2 цвета".
  f.ComboBox1->setCurrentIndex(1);
  EXPECT_TRUE(f.Panel2->isVisibleTo(&f));
  EXPECT_FALSE(f.Panel1->isVisibleTo(&f));
  EXPECT_TRUE(f.TrackBar1->isEnabled());
  f.SecondLawBoxes[2]->setChecked(true);
  f.TrackBar3->setValue(11);
  EXPECT_EQ(a.SectorCount(), 3);
  for (int i = 0; i < 360; ++i) f.Timer1Timer();
  ASSERT_EQ(a.SectorColours().size(), 3u);
  EXPECT_EQ(a.SectorColours()[0], QColor(128, 128, 128));
  EXPECT_EQ(a.SectorColours()[1], QColor(255, 255, 255));
  EXPECT_EQ(a.SectorColours()[2], QColor(128, 128, 128));
  // 10°: 36 sectors of the random palette.
  f.SecondLawBoxes[2]->setChecked(false);
  f.TrackBar3->setValue(0);
  EXPECT_EQ(a.SectorCount(), 36);
  for (int i = 0; i < 360; ++i) f.Timer1Timer();
  for (const QColor& c : a.SectorColours())
    EXPECT_NE(std::find(SectorPalette().begin(), SectorPalette().end(), c), SectorPalette().end());

  // Third law: the track bars are off; the second body goes 3.6° a tick.
  f.ComboBox1->setCurrentIndex(2);
  EXPECT_FALSE(f.TrackBar1->isEnabled());
  EXPECT_FALSE(f.Label2->isEnabled());
  EXPECT_TRUE(f.Panel3->isVisibleTo(&f));
  EXPECT_DOUBLE_EQ(a.SemiMajorPixels(), std::min(a.Centre().x(), a.Centre().y()) - 8);
  const double b0 = a.SecondAngle();
  f.Timer1Timer();
  EXPECT_NEAR(a.SecondAngle() - b0, 3.6 * kRadPerDeg, 1e-9);
  f.RadioGroup1->button(1)->click();
  const double s0 = a.SecondAngle();
  f.Timer1Timer();
  EXPECT_NEAR(a.SecondAngle() - s0, 0.14279966607226332903, 1e-12);
}

TEST(KeplerWindow, PanelsDrawTheSolversAnswers) {
  TForm24 f;
  f.show();
  // "Вычислить УК" shows the second-law panel.
  f.ButtonEquation->click();
  TKeplerProblemPanel* p2 = f.ProblemPanel2;
  ASSERT_TRUE(p2->isVisible());
  for (int q : {int(slM), int(slEcc), int(slA)}) p2->CheckBoxes[q]->setChecked(true);
  p2->Edits[slM]->setText(QStringLiteral("30"));
  p2->Edits[slEcc]->setText(Local(QStringLiteral("0.5")));
  p2->Edits[slA]->setText(QStringLiteral("1"));
  Paint(p2);
  TSecondLawInput in;
  in.Ticked[slM] = in.Ticked[slEcc] = in.Ticked[slA] = true;
  in.Value[slM] = 30;
  in.Value[slEcc] = 0.5;
  in.Value[slA] = 1;
  const TKeplerSolution expected = SolveSecondLaw(in);
  ASSERT_EQ(p2->Solution().Lines.size(), expected.Lines.size());
  for (const TSolutionLine& l : expected.Lines) {
    EXPECT_TRUE(p2->DrawnTexts.contains(l.Heading)) << l.Heading.toStdString();
    EXPECT_TRUE(p2->DrawnTexts.contains(l.Result)) << l.Result.toStdString();
  }
  // E = 52.827087° as published for M = 30°, e = 0.5.
  EXPECT_TRUE(std::any_of(p2->DrawnTexts.begin(), p2->DrawnTexts.end(), [](const QString& t) {
    return t.startsWith(Local(QStringLiteral("E = 52.82708")));
  }));

  // The first-law panel: Halley's comet; and a refusal drawn in words.
  f.ButtonElements->click();
  TKeplerProblemPanel* p1 = f.ProblemPanel1;
  Paint(p1);
  EXPECT_TRUE(p1->DrawnTexts.contains(QStringLiteral("Выберите любые 2 значения в")));
  p1->CheckBoxes[flA]->click();
  Paint(p1);
  EXPECT_TRUE(p1->DrawnTexts.contains(QStringLiteral("Выберите еще 1 значение.")));
  p1->CheckBoxes[flE]->click();
  p1->Edits[0]->setText(Local(QStringLiteral("17.8")));
  p1->Edits[1]->setText(Local(QStringLiteral("0.967")));
  Paint(p1);
  EXPECT_TRUE(p1->DrawnTexts.contains(Local(QStringLiteral("c = 17.2126; Q = 35.0126; q = 0.5874")) + QStringLiteral(".")));
  p1->CheckBoxes[flA]->click();
  p1->CheckBoxes[flC]->click();
  // The circle c = e = 0 leaves a = c / e = 0 / 0.
  p1->Edits[0]->setText(QStringLiteral("0"));
  p1->Edits[1]->setText(QStringLiteral("0"));
  Paint(p1);
  EXPECT_TRUE(p1->DrawnTexts.contains(QStringLiteral("a = нет, т.к. деление на 0 невозможно")));
  EXPECT_TRUE(p1->DrawnTexts.contains(QStringLiteral("Q = нет, т.к. деление на 0 невозможно")));

  // A panel follows the mouse while the button is down.
  const QPoint before = p1->pos();
  QTest::mousePress(p1, Qt::LeftButton, {}, QPoint(400, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(430, 30), p1->mapToGlobal(QPointF(430, 30)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(p1, &move);
  QTest::mouseRelease(p1, Qt::LeftButton, {}, QPoint(430, 30));
  EXPECT_EQ(p1->pos(), before + QPoint(30, 20));

  // Third law under the Earth option: Jupiter's period from 5.2 au.
  f.ComboBox1->setCurrentIndex(2);
  EXPECT_FALSE(p1->isVisible());
  f.ButtonThirdLaw->click();
  TKeplerProblemPanel* p3 = f.ProblemPanel3;
  ASSERT_TRUE(p3->isVisible());
  p3->Earth->click();
  EXPECT_FALSE(p3->CheckBoxes[0]->isEnabled());
  EXPECT_EQ(p3->CheckBoxes[7]->text(), QStringLiteral("Расстояние"));
  p3->CheckBoxes[7]->click();
  p3->Edits[7]->setText(Local(QStringLiteral("5.2")));
  Paint(p3);
  EXPECT_TRUE(std::any_of(p3->DrawnTexts.begin(), p3->DrawnTexts.end(), [](const QString& t) {
    return t.startsWith(Local(QStringLiteral("T = 11.857")));
  }));
  // The mass options exclude each other.
  p3->Earth->click();
  p3->SameAsSun->click();
  p3->SameAsPlanet->click();
  EXPECT_FALSE(p3->SameAsSun->isChecked());
  EXPECT_FALSE(p3->CheckBoxes[2]->isEnabled());
}

TEST(FormulaPainter, FractionsAndRootsAreTallerThanALine) {
  const TFormulaPainter fp(FormulaFont(13));
  const TFormulaPainter::TExtent line = fp.Measure(QStringLiteral("q = a – c"));
  const TFormulaPainter::TExtent frac = fp.Measure(QStringLiteral("e = c / a"));
  const TFormulaPainter::TExtent nested = fp.Measure(QStringLiteral("x = y (cos(E) – e) / (√(1 – e²) sin(E))"));
  EXPECT_GT(frac.Height(), line.Height() + 4);
  EXPECT_GE(nested.Height(), frac.Height());
  // A fraction is narrower than its one-line text: the bar replaces " / ".
  EXPECT_LT(frac.Width, QFontMetrics(fp.Font()).horizontalAdvance(QStringLiteral("e = c / a")));
  // The chosen font has Greek and Cyrillic letters.
  const QFontMetrics fm(fp.Font());
  for (QChar c : QStringLiteral("θΔЭю")) EXPECT_TRUE(fm.inFont(c)) << int(c.unicode());
}

}  // namespace

namespace {

// Pictures of the three laws with every element and their panels, written
// into the build tree for a look.
TEST(KeplerWindow, PicturesWithEverythingSwitchedOn) {
  const QDir out(QStringLiteral(NOCTURNIA_CALC_WORK_DIR));
  TForm24 f;
  f.resize(1920, 1080);
  f.show();
  for (QCheckBox* c : f.FirstLawBoxes + f.LabelBoxes + f.FormulaBoxes) c->setChecked(true);
  for (int i = 0; i < 40; ++i) f.Timer1Timer();
  EXPECT_TRUE(f.grab().save(out.filePath(QStringLiteral("kepler-1-all.png"))));
  f.ButtonEquation->click();
  TKeplerProblemPanel* p2 = f.ProblemPanel2;
  for (int q : {int(slM), int(slEcc), int(slA)}) p2->CheckBoxes[q]->setChecked(true);
  p2->Edits[slM]->setText(QStringLiteral("30"));
  p2->Edits[slEcc]->setText(Local(QStringLiteral("0.5")));
  p2->Edits[slA]->setText(QStringLiteral("1"));
  EXPECT_TRUE(f.grab().save(out.filePath(QStringLiteral("kepler-1-equation.png"))));
  f.ButtonEquation->click();
  f.ButtonElements->click();
  p2 = f.ProblemPanel1;
  p2->CheckBoxes[flA]->click();
  p2->CheckBoxes[flE]->click();
  p2->Edits[0]->setText(Local(QStringLiteral("17.8")));
  p2->Edits[1]->setText(Local(QStringLiteral("0.967")));
  EXPECT_TRUE(f.grab().save(out.filePath(QStringLiteral("kepler-1-elements.png"))));
  f.ButtonElements->click();

  f.ComboBox1->setCurrentIndex(1);
  f.SecondLawBoxes[1]->setChecked(true);
  for (int i = 0; i < 300; ++i) f.Timer1Timer();
  EXPECT_TRUE(f.grab().save(out.filePath(QStringLiteral("kepler-2-sectors.png"))));

  f.ComboBox1->setCurrentIndex(2);
  f.ThirdLawBoxes[3]->setChecked(true);
  f.RadioGroup1->button(2)->click();
  for (int i = 0; i < 20; ++i) f.Timer1Timer();
  EXPECT_TRUE(f.grab().save(out.filePath(QStringLiteral("kepler-3-planets.png"))));
  f.RadioGroup1->button(1)->click();
  f.ButtonThirdLaw->click();
  TKeplerProblemPanel* p3 = f.ProblemPanel3;
  for (int q : {0, 1, 3, 4, 6, 7}) p3->CheckBoxes[q]->click();
  const char* values[] = {"1", "0.001", "", "0.0001", "1", "", "1", "0.01"};
  for (int i = 0; i < 8; ++i) p3->Edits[i]->setText(Local(QString::fromLatin1(values[i])));
  EXPECT_TRUE(f.grab().save(out.filePath(QStringLiteral("kepler-3-panel.png"))));
}

}  // namespace
