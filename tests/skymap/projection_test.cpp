// The map's projections, star discs, hover names and marker pictures, drawn
// into plain pictures without a window.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "skymap/body_markers.h"
#include "skymap/hover_names.h"
#include "skymap/map_frame.h"
#include "skymap/sky_projection.h"
#include "skymap/star_layer.h"

namespace {

constexpr int kMapW = 800, kMapH = 600;

TEST(RoundHalfEven, ExactHalvesGoToTheEvenNeighbour) {
  const struct {
    double v;
    int r;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {-0.4, 0}, {1e300, 2000000000}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(WrapDegrees, PutsTheAngleIntoItsTurn) {
  const struct {
    double x, start, r;
  } cases[] = {{370, -180, 10}, {180, -180, -180}, {-180, -180, -180}, {-190, -180, 170},
               {90, -90, 90},   {270, -90, -90},   {-720, 0, 0},       {359.5, 0, 359.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(WrapDegrees(c.x, c.start), c.r) << c.x << " from " << c.start;
}

TEST(FoldLatitude, FoldsOverThePoles) {
  const struct {
    double h, r;
  } cases[] = {{0, 0}, {90, 90}, {100, 80}, {179, 1}, {-90, -90}, {-100, -80}, {-180, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(FoldLatitude(c.h), c.r) << c.h;
}

TEST(ProjectSphere, ViewFromInsideWithEastToTheLeft) {
  const double s = 300;
  const struct {
    double lambda, phi;
    bool visible;
    int sx, sy;  // signs of x and y expected (0: exactly 0)
  } cases[] = {
      {0, 0, true, 0, 0},      // the centre of the view
      {10, 0, true, -1, 0},    // east of the centre lies to the left
      {-10, 0, true, 1, 0},    // west to the right
      {0, 10, true, 0, -1},    // north above
      {0, -10, true, 0, 1},    // south below
      {180, 0, false, 0, 0},   // the back of the sphere
      {170, 20, false, 0, 0},  // behind, off the equator
  };
  for (const auto& c : cases) {
    const TProjected p = ProjectSphere(c.lambda, c.phi, 0, 0, 0, s, false, kMapW, kMapH);
    EXPECT_EQ(p.visible, c.visible) << c.lambda << ", " << c.phi;
    if (!c.visible) continue;
    EXPECT_EQ(p.x > 0 ? 1 : (p.x < 0 ? -1 : 0), c.sx) << c.lambda << ", " << c.phi;
    EXPECT_EQ(p.y > 0 ? 1 : (p.y < 0 ? -1 : 0), c.sy) << c.lambda << ", " << c.phi;
  }
  // Orthographic: a point 10 degrees east on the equator lies S sin 10 left.
  EXPECT_EQ(ProjectSphere(10, 0, 0, 0, 0, s, false, kMapW, kMapH).x, -RoundHalfEven(s * std::sin(10 * M_PI / 180)));
  EXPECT_EQ(ProjectSphere(0, 30, 0, 0, 0, s, false, kMapW, kMapH).y, -RoundHalfEven(s * 0.5));
}

TEST(ProjectSphere, PoleViewShowsTheWholeNorthernCap) {
  // With B = 90 the longitude window never applies: every point above the
  // equator is visible, every point below is not.
  for (int lambda = 0; lambda < 360; lambda += 15)
    for (double phi : {1.0, 30.0, 60.0, 89.0}) {
      EXPECT_TRUE(ProjectSphere(lambda, phi, 0, 90, 0, 300, false, kMapW, kMapH).visible) << lambda << ", " << phi;
      EXPECT_FALSE(ProjectSphere(lambda, -phi, 0, 90, 0, 300, false, kMapW, kMapH).visible) << lambda << ", " << -phi;
    }
  // The pole itself is the centre; a point at phi lies S cos phi from it.
  const TProjected pole = ProjectSphere(0, 90, 0, 90, 0, 300, false, kMapW, kMapH);
  EXPECT_EQ(pole.x, 0);
  EXPECT_EQ(pole.y, 0);
  const TProjected p = ProjectSphere(37, 60, 0, 90, 0, 300, false, kMapW, kMapH);
  EXPECT_NEAR(std::hypot(p.x, p.y), 150, 1);
}

TEST(ProjectSphere, RotationTurnsThePictureAndBoundsHideFarPoints) {
  // C = 90 turns north (up) to the left... or right: the vector (N, M) turns
  // by -C, so the point above the centre goes to the right.
  const TProjected p = ProjectSphere(0, 10, 0, 0, 90, 300, false, kMapW, kMapH);
  EXPECT_GT(p.x, 0);
  EXPECT_EQ(p.y, 0);
  // The bounds check allows S/55 pixels beyond the half-size.
  const double s = 5500;  // S/55 = 100
  const TProjected edge = ProjectSphere(-5, 0, 0, 0, 0, s, true, kMapW, kMapH);
  ASSERT_GT(edge.x, kMapW / 2);
  EXPECT_EQ(edge.visible, edge.x <= kMapW / 2 + 100);
  EXPECT_FALSE(ProjectSphere(-30, 0, 0, 0, 0, s, true, kMapW, kMapH).visible);
  EXPECT_TRUE(ProjectSphere(-30, 0, 0, 0, 0, s, false, kMapW, kMapH).visible);
}

TEST(ProjectPlane, PolarViewOfTheEcliptic) {
  const struct {
    double lambda, r, a;
    int x, y;
    bool visible;
  } cases[] = {
      {0, 1, 0, 100, 0, true},     {90, 1, 0, 0, -100, true},  {180, 2, 0, -200, 0, true},
      {90, 1, 90, 100, 0, true},   {0, 5, 0, 500, 0, false},    {270, 3, 0, 0, 300, true},
  };
  for (const auto& c : cases) {
    const TProjected p = ProjectPlane(c.lambda, c.r, c.a, 100, 400, 300, kMapW, kMapH);
    EXPECT_EQ(p.x, c.x) << c.lambda << " " << c.r;
    EXPECT_EQ(p.y, c.y) << c.lambda << " " << c.r;
    EXPECT_EQ(p.visible, c.visible) << c.lambda << " " << c.r;
  }
}

// One star drawn at the centre of a blank equatorial map.
QImage DrawOneStar(double magnitude, double zoom, THoverNames& hover, const QString& line = QString()) {
  QImage picture(kMapW, kMapH, QImage::Format_RGB32);
  picture.fill(Qt::black);
  TMapFrame f;
  f.system = 1;
  f.zoom = zoom;
  f.s = 300 * zoom;
  f.cx = kMapW / 2;
  f.cy = kMapH / 2;
  f.w = kMapW;
  f.h = kMapH;
  QVector<TZwezd> table(1);
  table[0].m = magnitude;
  if (!line.isEmpty()) table[0] = ParseStarLine(line);
  TStarCatalogue catalogue;
  catalogue.Update({}, table, 1);
  hover.Resize(kMapW, kMapH);
  hover.Clear();
  DrawStarLayer(picture, f, catalogue, Qt::white, hover);
  return picture;
}

int LitPixels(const QImage& picture, int* width = nullptr) {
  int n = 0, x0 = 1 << 30, x1 = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
        ++n;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
      }
  if (width) *width = n ? x1 - x0 + 1 : 0;
  return n;
}

TEST(Stars, RadiusFollowsTheMagnitudeAtZoom3) {
  const struct {
    double m;
    int radius;
    int lit;    // pixels drawn
    int width;  // horizontal extent
  } cases[] = {{0, 6, -1, 13}, {6, 0, 1, 1}, {6.5, -1, 0, 0}, {4, 2, -1, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(StarRadius(3, c.m), c.radius) << c.m;
    THoverNames hover;
    int width = 0;
    const int lit = LitPixels(DrawOneStar(c.m, 3, hover), &width);
    if (c.lit >= 0) {
      EXPECT_EQ(lit, c.lit) << c.m;
    }
    EXPECT_EQ(width, c.width) << c.m;
  }
  // The single pixel of a faint star sits exactly on the projected point.
  THoverNames hover;
  const QImage faint = DrawOneStar(6, 3, hover);
  EXPECT_EQ(faint.pixel(kMapW / 2, kMapH / 2), qRgb(255, 255, 255));
}

TEST(Stars, HoverNamesCoverTheStarsSquare) {
  THoverNames hover;
  // Vega-like: number, letter code, constellation, two names.
  DrawOneStar(0, 3, hover, QStringLiteral("0|0|0,03|3|a|Lyr|Вега|HR 7001"));
  EXPECT_EQ(hover.At(kMapW / 2, kMapH / 2), QStringLiteral("3: HR 7001 Вега a-Lyr"));
  EXPECT_EQ(hover.At(kMapW / 2 + 6, kMapH / 2 - 6), hover.At(kMapW / 2, kMapH / 2));
  EXPECT_TRUE(hover.At(kMapW / 2 + 7, kMapH / 2).isEmpty());
  EXPECT_TRUE(hover.At(-1, 0).isEmpty());
  // A faint star still gets a square of half-size 2.
  DrawOneStar(0, 3, hover, QStringLiteral("0|0|6|||||Слабая"));
  EXPECT_EQ(hover.At(kMapW / 2 - 2, kMapH / 2 + 2), QStringLiteral("Слабая"));
  EXPECT_TRUE(hover.At(kMapW / 2 - 3, kMapH / 2).isEmpty());
  // A star without any name marks nothing.
  DrawOneStar(0, 3, hover, QStringLiteral("0|0|1|||Lyr||"));
  EXPECT_EQ(hover.MarkCount(), 0u);
}

TEST(StarHoverName, LeavesOutEmptyParts) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {{"0|0|1|||||", ""},
               {"0|0|1|12||||", "12:"},
               {"0|0|1||b|Ori|Ригель|", "Ригель b-Ori"},
               {"0|0|1||b||Ригель|", "Ригель"},
               {"0|0|1|||Ori||HR 1713", "HR 1713"}};
  for (const auto& c : cases) EXPECT_EQ(StarHoverName(ParseStarLine(QString::fromUtf8(c.line))), QString::fromUtf8(c.name));
}

TEST(Markers, SizesColoursAndTheWhiteReplacement) {
  // Zoom 3: the Sun 2 * Round(0.6 + 5 + 5) = 22; Pluto on the sphere 2 * Round(-4.4) -> at least 1.
  EXPECT_EQ(MarkerDiameter(3, MarkerInfo(0).qSphere), 22);
  EXPECT_EQ(MarkerDiameter(3, MarkerInfo(9).qSphere), 1);
  EXPECT_EQ(MarkerDiameter(3, MarkerInfo(5).qSphere), 2 * RoundHalfEven(3.0 / 5 + 5 + 1.2));
  EXPECT_EQ(MarkerDiameter(3, MarkerInfo(1).qPlane), 1);
  EXPECT_EQ(MarkerCaption(0), QStringLiteral("Солнце"));
  EXPECT_EQ(MarkerCaption(3), QStringLiteral("Земля"));
  EXPECT_EQ(MarkerCaption(10), QStringLiteral("Луна"));

  const QImage white = MarkerPicture(22, 16777215);
  EXPECT_EQ(white.pixel(11, 11), qRgb(0xFE, 0xFF, 0xFF));
  EXPECT_EQ(white.pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));  // the corner stays transparent white
  const QImage shown = TransparentMarkerPicture(white);
  EXPECT_EQ(qAlpha(shown.pixel(11, 11)), 255);
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
  // Windows colours keep red in the low byte.
  EXPECT_EQ(MarkerPicture(10, 255).pixel(5, 5), qRgb(255, 0, 0));
}

}  // namespace
