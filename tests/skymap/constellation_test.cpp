// Constellation figures and boundaries drawn into a plain picture, and the
// find-constellation command in the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <numbers>

#include "../dialogs/modal_driver.h"
#include "common/program_files.h"
#include "skymap/constellation_figures.h"
#include "skymap/map_frame.h"
#include "skymap/map_text.h"
#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"
#include "skymap/main_window.h"

namespace {

// Checks how constellation text lines become pixels and recorded names. The free-standing tests
// build lines with Point, paint them into a black picture in a fixed view, and probe the pixels
// where the same coordinates project. The window tests put two figures of their own into the
// shared ConstellationLines, answer the modal dialog through a handler queued beforehand, and read
// the outcome from the shared view angles, the highlighted name and the offscreen picture.
constexpr int kW = 800, kH = 600;
constexpr double kRad = std::numbers::pi / 180.0;

// A file point at longitude and latitude in degrees (negative longitudes
// written as they come: the reader takes the sign).
QString Point(double lambda, double phi, const QString& mark = QString()) {
  // Seventeen significant digits carry a double through text unchanged, so a figure's point and
  // the same point projected by At agree to rounding. Point(10, 0) begins with about 0.1745.
  QString line = QString::number(lambda * kRad, 'g', 17) + u'|' + QString::number(phi * kRad, 'g', 17);
  // The test is for null, not for empty: with the default argument the separator is left out as
  // well, and the line has two fields instead of three.
  if (!mark.isNull()) line += u'|' + mark;
  return line;
}

// At and Draw both take their geometry from here, which is what makes a probed pixel comparable
// with a painted one. The centre is (400, 300).
TMapFrame Frame() {
  TMapFrame f;
  f.system = 1;
  f.s = 1000;
  f.cx = kW / 2;
  f.cy = kH / 2;
  f.w = kW;
  f.h = kH;
  return f;
}

// The projection gives offsets from the map centre, so the centre is added to reach picture
// pixels. The three zero angles have to match the view angles that Frame leaves at their defaults.
QPoint At(double lambda, double phi) {
  const TMapFrame f = Frame();
  const TProjected p = ProjectSphere(lambda, phi, 0, 0, 0, f.s, false, kW, kH);
  return QPoint(f.cx + p.x, f.cy + p.y);
}

QPoint Middle(QPoint a, QPoint b) { return (a + b) / 2; }

struct TDrawn {
  QImage picture;
  std::vector<QString> names;
};

TDrawn Draw(const QStringList& lines, const TConstellationStyle& style) {
  TDrawn d;
  d.picture = QImage(kW, kH, QImage::Format_RGB32);
  d.picture.fill(Qt::black);
  TConstellationFigures figures;
  figures.Update(lines);
  // The recorder is global and its lambda refers to the local d, so it is taken out again before
  // the function returns.
  SetMapTextRecorder([&](const QString& t, int, int) { d.names.push_back(t); });
  QPainter p(&d.picture);
  LineSozw(p, Frame(), figures, style);
  GranSozw(p, Frame(), figures, style);
  // The painter has to let go of the picture before the picture is handed to the caller.
  p.end();
  SetMapTextRecorder({});
  return d;
}

// Only the colours are set. NamesNeedBothBoundariesAndNames relies on boundaries and names being
// on by default.
TConstellationStyle Style() {
  TConstellationStyle s;
  s.lineColour = Qt::blue;
  s.boundaryColour = Qt::red;
  s.nameColour = Qt::green;
  return s;
}

// An exact match, so a pixel of a blended shade does not count as lit.
bool Lit(const QImage& image, QPoint p, QColor c) { return image.pixelColor(p) == c; }

// Lit within one pixel: the midpoint of a slanted line may fall beside it.
bool LitNear(const QImage& image, QPoint p, QColor c) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixelColor(p + QPoint(dx, dy)) == c) return true;
  return false;
}

// The second figure opens with the continue mark К. If the pen stayed down, a line would run from
// (5, 0) to (-5, 0) and cross the probe at (0, 0).
TEST(ConstellationFigures, SectionStartLiftsThePenEvenForAContinueMark) {
  const QStringList lines{QStringLiteral("#Первое|One||"),  QStringLiteral("[Линии]"),
                          Point(10, 0, QStringLiteral("Н")), Point(5, 0, QStringLiteral("К")),
                          QStringLiteral("#Второе|Two||"),  QStringLiteral("[Линии]"),
                          Point(-5, 0, QStringLiteral("К")), Point(-10, 0, QStringLiteral("К"))};
  const TDrawn d = Draw(lines, Style());
  EXPECT_TRUE(Lit(d.picture, Middle(At(10, 0), At(5, 0)), Qt::blue));
  EXPECT_TRUE(Lit(d.picture, Middle(At(-5, 0), At(-10, 0)), Qt::blue));
  // No line joins the two figures.
  EXPECT_FALSE(Lit(d.picture, At(0, 0), Qt::blue));
}

// The pen must lift inside a single section here: the probe at (0, 0) lies in the gap between
// longitudes 5 and -5. The last point is written without a third field.
TEST(ConstellationFigures, LowerCaseStartMarkStartsANewLine) {
  const QStringList lines{QStringLiteral("#Третье|Thr||"), QStringLiteral("[Линии]"),
                          Point(10, 0, QStringLiteral("Н")), Point(5, 0, QStringLiteral("К")),
                          Point(-5, 0, QStringLiteral("н")), Point(-10, 0, QString())};
  const TDrawn d = Draw(lines, Style());
  EXPECT_TRUE(Lit(d.picture, Middle(At(10, 0), At(5, 0)), Qt::blue));
  EXPECT_FALSE(Lit(d.picture, At(0, 0), Qt::blue));
  // An empty mark continues the line.
  EXPECT_TRUE(Lit(d.picture, Middle(At(-5, 0), At(-10, 0)), Qt::blue));
}

TEST(ConstellationFigures, BoundaryBehindTheSphereIsSkippedAndResumedWithAMove) {
  // From the front (60, 0) round the back (120, 0) to the front again
  // (60, 20), then on to (40, 20).
  const QStringList lines{QStringLiteral("#Край|Edg||"), QStringLiteral("[Граница]"), Point(60, 0), Point(120, 0),
                          Point(60, 20), Point(40, 20)};
  // The later checks mean something only if the second point really is hidden, so this is a
  // precondition, not a result.
  ASSERT_FALSE(ProjectSphere(120, 0, 0, 0, 0, 1000, false, kW, kH).visible);
  TMapFrame f = Frame();
  f.s = 300;  // the whole front in the picture
  TConstellationFigures figures;
  figures.Update(lines);
  QImage picture(kW, kH, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter p(&picture);
  GranSozw(p, f, figures, Style());
  p.end();
  auto at = [&](double l, double ph) {
    const TProjected q = ProjectSphere(l, ph, 0, 0, 0, f.s, false, kW, kH);
    return QPoint(f.cx + q.x, f.cy + q.y);
  };
  // If the hidden point were merely dropped, its two neighbours would be joined and this midpoint
  // would be red.
  EXPECT_FALSE(Lit(picture, Middle(at(60, 0), at(60, 20)), Qt::red));
  EXPECT_TRUE(Lit(picture, Middle(at(60, 20), at(40, 20)), Qt::red));
  // Nothing was drawn towards the hidden point.
  const QPoint hidden = at(120, 0);
  EXPECT_FALSE(Lit(picture, Middle(at(60, 0), hidden), Qt::red));
}

TEST(ConstellationFigures, NamesNeedBothBoundariesAndNames) {
  // The label position fills the third and fourth fields of the heading; headings without a label
  // end in an empty "||".
  const QStringList lines{QStringLiteral("#Лира|Lyr|") + Point(0, 0), QStringLiteral("[Граница]"), Point(5, 5),
                          Point(-5, 5)};
  TConstellationStyle style = Style();
  EXPECT_EQ(Draw(lines, style).names, std::vector<QString>{QStringLiteral("Лира")});
  style.boundaries = false;
  EXPECT_TRUE(Draw(lines, style).names.empty());
  style.boundaries = true;
  style.names = false;
  EXPECT_TRUE(Draw(lines, style).names.empty());
}

TEST(ConstellationFigures, HighlightedBoundaryIsThreePixelsWide) {
  const QStringList lines{QStringLiteral("#Лира|Lyr||"), QStringLiteral("[Граница]"), Point(5, 5), Point(-5, 5)};
  // The boundary runs from longitude 5 to -5 near latitude 5 and crosses the middle column once,
  // so the red pixels counted in that column are its thickness.
  auto width = [&](const QString& highlighted) {
    TConstellationStyle style = Style();
    style.highlighted = highlighted;
    const QImage picture = Draw(lines, style).picture;
    int n = 0;
    for (int y = 0; y < kH; ++y) n += Lit(picture, QPoint(kW / 2, y), Qt::red);
    return n;
  };
  EXPECT_EQ(width(QString()), 1);
  EXPECT_EQ(width(QStringLiteral("Лир")), 1);  // exact comparison
  EXPECT_EQ(width(QStringLiteral("Лира")), 3);
}

// If the blank line were read as the point (0, 0), strokes would run from (8, 4) to that point and
// on to (4, 4). The last two probes lie halfway along those strokes.
TEST(ConstellationFigures, BlankLinesAreNoPoints) {
  const QStringList lines{QStringLiteral("#Лира|Lyr||"), QStringLiteral("[Линии]"), Point(8, 4, QStringLiteral("Н")),
                          QString(), Point(4, 4, QStringLiteral("К"))};
  const TDrawn d = Draw(lines, Style());
  EXPECT_TRUE(LitNear(d.picture, Middle(At(8, 4), At(4, 4)), Qt::blue));
  EXPECT_FALSE(LitNear(d.picture, Middle(At(8, 4), At(0, 0)), Qt::blue));
  EXPECT_FALSE(LitNear(d.picture, Middle(At(4, 4), At(0, 0)), Qt::blue));
}

// The find-constellation command in the window.
class FindConstellation : public ::testing::Test {
 protected:
  // The settings file must exist and the folder must be announced before the shared state is
  // initialised, and the window is built after both. The constellation lines are assigned once it
  // is shown, so they replace whatever start-up left there.
  void SetUp() override {
    QFile ini(m_folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("Coordinate=1\r\n");
    ini.close();
    SetUpProgramFolder(m_folder.path());
    InitSharedLibrary();
    StartedUp = false;
    m_form = std::make_unique<TForm1>();
    StartedUp = true;
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    ConstellationLines = QStringList{QStringLiteral("#Лира|Lyr|") + Point(280, 35),
                                     QStringLiteral("[Граница]"),
                                     Point(275, 30),
                                     Point(285, 30),
                                     QStringLiteral("#Пустая|Pst||"),
                                     QStringLiteral("[Граница]"),
                                     Point(10, 5),
                                     Point(-10, 5)};
  }
  void Choose(const QString& name) {
    // The handler is queued first because FindConstellation does not return until its dialog is
    // closed.
    WhenModal([name](QWidget* w) {
      auto* combo = w->findChild<QComboBox*>(QStringLiteral("ComboBox"));
      combo->setCurrentIndex(combo->findText(name));
      Click(w, QStringLiteral("OKButton"));
    });
    m_form->FindConstellation();
  }
  // Declared before the form and therefore destroyed after it, so the folder outlives the window
  // that works in it.
  QTemporaryDir m_folder;
  std::unique_ptr<TForm1> m_form;
};

// The heading holds the label in radians while the view angles are in degrees, hence the small
// tolerance.
TEST_F(FindConstellation, TurnsTheMapToTheLabel) {
  Choose(QStringLiteral("Лира"));
  EXPECT_EQ(HighlightedConstellation, QStringLiteral("Лира"));
  EXPECT_NEAR(ViewA[1], 280, 1e-9);
  EXPECT_NEAR(ViewB[1], 35, 1e-9);
}

TEST_F(FindConstellation, EmptyLabelHighlightsWithoutTurning) {
  ViewA[1] = 0;
  ViewB[1] = 0;
  m_form->Sphere();
  // Taken after the redraw above, so that a difference can come only from the command.
  const int before = m_form->completedRedraws();
  Choose(QStringLiteral("Пустая"));
  EXPECT_EQ(HighlightedConstellation, QStringLiteral("Пустая"));
  EXPECT_EQ(m_form->completedRedraws(), before);
  EXPECT_EQ(ViewA[1], 0);
  // The next star-layer redraw shows the boundary three pixels wide.
  BackgroundKey = StarsKey = -1;
  m_form->Sphere();
  const QImage& picture = m_form->offscreenPicture();
  int red = 0;
  // With the view at (0, 0) the boundary near latitude 5 crosses the centre column above the
  // centre, so a scan from the top down to CenterY meets it once.
  for (int y = 0; y < CenterY; ++y) red += picture.pixelColor(CenterX, y) == QColor(255, 0, 0);
  EXPECT_EQ(red, 3);
}

TEST_F(FindConstellation, CancelClearsTheHighlight) {
  // Set beforehand, since an empty name after the command would otherwise prove nothing.
  HighlightedConstellation = QStringLiteral("Лира");
  WhenModal([](QWidget* w) { Click(w, QStringLiteral("CancelButton")); });
  m_form->FindConstellation();
  EXPECT_TRUE(HighlightedConstellation.isEmpty());
}

TEST_F(FindConstellation, HeliocentricMapOffersNoConstellations) {
  m_form->SelectCoordinateSystem(0);
  QString message;
  // Queued before the command, because the message box holds FindConstellation until it is
  // accepted.
  AcceptNextMessage(&message, nullptr);
  m_form->FindConstellation();
  EXPECT_EQ(message, QStringLiteral("Извините, эта опция доступна в геоцентрической системе координат!"));
}

}  // namespace
