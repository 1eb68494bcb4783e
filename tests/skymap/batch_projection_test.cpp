// The stars, the constellation figures and the grid projected as arrays
// (TSphereView::ProjectBatch, TStarCatalogue::Projected,
// TConstellationFigures::Projected) land on the pixels of the point-by-point
// projection: the shipped catalogue, every star, in views of both sphere
// maps (rotated, beyond the pole, zoomed in, horizontal with and without
// refraction).  The batch takes its sines and cosines from the vector
// kernels, whose last bit may differ from the library's: a coordinate may
// then round to the neighbouring pixel, never further, and a star can change
// its visibility only at the picture's bounds.
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "catalogs/star_table.h"
#include "common/list_files.h"
#include "core/horizon.h"
#include "skymap/map_frame.h"
#include "skymap/sky_projection.h"
#include "skymap/star_layer.h"
#include "skymap/constellation_figures.h"
#include "core/astro_constants.h"

namespace {


// One view of the map. System 1 is equatorial and 2 horizontal; a, b and c are the angles handed
// to TSphereView. The name ends up in the test's name, so it must be unique and made of letters
// and digits.
struct TViewCase {
  const char* name;
  int system;
  double a, b, c, zoom;
  bool refraction;
};

const TViewCase kViews[] = {
    {"EquatorialAtStart", 1, 123.4, 11.25, 0, 3, false},   {"EquatorialRotated", 1, 300, -40, 33, 3, false},
    {"EquatorialBeyondThePole", 1, 10, 120, 0, 3, false},  {"EquatorialZoomedIn", 1, 83, 5, 0, 40, false},
    {"EquatorialFromTheSouth", 1, 200, -89.5, -12, 5, false}, {"HorizontalAtStart", 2, 0, 20, 0, 3, false},
    {"HorizontalRefraction", 2, 140, 35, 0, 3, true},      {"HorizontalZenith", 2, 270, 90, 5, 8, true},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TViewCase; a
// failing case is then shown by its name instead of its bytes.
void PrintTo(const TViewCase& v, std::ostream* os) { *os << v.name; }

TMapFrame FrameOf(const TViewCase& v) {
  TMapFrame f;
  f.system = v.system;
  f.a = v.a;
  f.b = v.b;
  f.c = v.c;
  f.zoom = v.zoom;
  f.w = 1920;
  f.h = 1080;
  f.cx = f.w / 2;
  f.cy = f.h / 2;
  // 540 is half the height of the picture, so a zoom of 3 gives a scale of 1620 and a zoom of 40
  // gives 21600.
  f.s = 540 * v.zoom;
  f.refraction = v.refraction;
  // A fixed moment and place keep the horizontal views the same on every run. Latitude and
  // longitude are stored in radians, while the view angles above stay in degrees.
  f.jd = 2460000.25;
  f.lat = 55.75 / kDegPerRad;
  f.lon = 37.62 / kDegPerRad;
  return f;
}

// Read once and shared by all views, since parsing the list for each would be slow. The flag is
// set before the attempt, so a failed load is reported once and later callers get the empty
// catalogue, which the size check in the star test stops.
const TStarCatalogue& ShippedCatalogue() {
  static TStarCatalogue catalogue;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    TStringList lines;
    EXPECT_TRUE(LoadListFile(lines, QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/Звезды.txt")));
    QVector<TZwezd> table;
    int method = 1;
    ParseStarTable(lines, table, method);
    catalogue.Update(lines, table, method);
  }
  return catalogue;
}

// The point-by-point projection of a star, as the map made it before.
TProjected Reference(const TSphereView& view, const TMapFrame& f, const TStarCatalogue::TStar& st) {
  // Project takes degrees. The equatorial map uses the star's stored degrees, while MapHorizontal
  // works in radians and its result is converted.
  double lambda = st.raDeg, phi = st.decDeg;
  if (f.system == 2) {
    const TMapHorizontal hz = MapHorizontal(st.ra, st.dec, f.refraction, f.lat, f.lon, f.jd);
    lambda = hz.A * kDegPerRad;
    phi = hz.Alt * kDegPerRad;
  }
  return view.Project(lambda, phi, true);
}

// Within one pixel; a change of visibility only at the bounds.
void ExpectSamePixel(const TProjected& got, const TProjected& ref, const TMapFrame& f, const std::string& what) {
  if (got.visible != ref.visible) {
    // At a zoom of 3 the margin is 1620 / 55, about 29.5 pixels, so the bounds lie near 989.5
    // across and 569.5 down from the centre. Being within one pixel of either bound is enough to
    // excuse the change.
    const double limitX = f.w / 2 + f.s / 55.0, limitY = f.h / 2 + f.s / 55.0;
    const bool atBounds = std::abs(std::abs(ref.x) - limitX) <= 1.0 || std::abs(std::abs(ref.y) - limitY) <= 1.0;
    EXPECT_TRUE(atBounds) << what << " changed its visibility at " << ref.x << ", " << ref.y;
  }
  EXPECT_LE(std::abs(got.x - ref.x), 1) << what;
  EXPECT_LE(std::abs(got.y - ref.y), 1) << what;
}

class BatchProjectionTest : public ::testing::TestWithParam<TViewCase> {};

TEST_P(BatchProjectionTest, StarsLandOnTheSamePixels) {
  const TMapFrame f = FrameOf(GetParam());
  const TStarCatalogue& catalogue = ShippedCatalogue();
  const auto& stars = catalogue.Stars();
  ASSERT_GT(stars.size(), 8000u);
  const TSphereView view(f.a, f.b, f.c, f.s, f.w, f.h);
  // A reference into the catalogue, not a copy: all comparisons with it have to be done before
  // another view is asked for.
  const std::vector<TProjected>& got = catalogue.Projected(f);
  ASSERT_EQ(got.size(), stars.size());
  int visible = 0, moved = 0;
  for (std::size_t k = 0; k < stars.size(); ++k) {
    const TProjected ref = Reference(view, f, stars[k]);
    ExpectSamePixel(got[k], ref, f, "star " + std::to_string(k));
    visible += ref.visible;
    // Counts the stars that differ at all. Each may be off by one pixel, but more than ten of over
    // 8000 would mean a systematic shift and not rounding.
    moved += got[k].x != ref.x || got[k].y != ref.y;
  }
  EXPECT_GT(visible, 10) << "the view shows stars";
  EXPECT_LE(moved, 10) << "only a rare half pixel rounds the other way";
  // A second frame of the same view gives the kept projections; another
  // moment in the horizontal map gives new ones.
  EXPECT_EQ(&catalogue.Projected(f), &got);
  if (f.system == 2) {
    TMapFrame later = f;
    later.jd += 0.1;
    // Copied, because the projections kept in the catalogue are replaced when the view changes. A
    // tenth of a day turns the sky by about 36 degrees, so stale positions would fail clearly.
    const std::vector<TProjected> next = catalogue.Projected(later);
    const TSphereView laterView(later.a, later.b, later.c, later.s, later.w, later.h);
    // Every 97th star is enough to tell new positions from old ones.
    for (std::size_t k = 0; k < stars.size(); k += 97)
      ExpectSamePixel(next[k], Reference(laterView, later, stars[k]), later, "later star " + std::to_string(k));
  }
}

TEST_P(BatchProjectionTest, FigurePointsLandOnTheSamePixels) {
  const TMapFrame f = FrameOf(GetParam());
  TStringList lines;
  ASSERT_TRUE(LoadListFile(lines, QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/Созвездия.txt")));
  TConstellationFigures figures;
  figures.Update(lines);
  const TSphereView view(f.a, f.b, f.c, f.s, f.w, f.h);
  const std::vector<TProjected>& got = figures.Projected(f);
  ASSERT_EQ(got.size(), figures.Lines().size());
  int points = 0, moved = 0;
  for (std::size_t k = 0; k < got.size(); ++k) {
    const TConstellationFigures::TLine& l = figures.Lines()[k];
    // Only points and headers with a label have a position to compare; other lines are passed
    // over, though they keep their place in the array so that the indices match.
    if (!(l.kind == TConstellationFigures::kPoint || (l.kind == TConstellationFigures::kHeader && l.hasLabel)))
      continue;
    double lambda = l.pa * kDegPerRad, phi = l.pb * kDegPerRad;
    if (f.system == 2) {
      const TMapHorizontal hz = MapHorizontal(l.pa, l.pb, f.refraction, f.lat, f.lon, f.jd);
      lambda = hz.A * kDegPerRad;
      phi = hz.Alt * kDegPerRad;
    }
    const TProjected ref = view.Project(lambda, phi, false);
    // Stricter than for the stars: visibility has to agree exactly, with no allowance at the
    // bounds.
    EXPECT_EQ(got[k].visible, ref.visible) << "line " << k;
    ExpectSamePixel(got[k], ref, f, "line " + std::to_string(k));
    ++points;
    moved += got[k].x != ref.x || got[k].y != ref.y;
  }
  EXPECT_GT(points, 2000) << "the shipped figures and boundaries";
  EXPECT_LE(moved, 10) << "only a rare half pixel rounds the other way";
  EXPECT_EQ(&figures.Projected(f), &got) << "a second frame of the same view keeps the projections";
}

TEST_P(BatchProjectionTest, GridPointsLandOnTheSamePixels) {
  const TMapFrame f = FrameOf(GetParam());
  const TSphereView view(f.a, f.b, f.c, f.s, f.w, f.h);
  // Parallels every 10 degrees give 19 x 361 points and meridians every 15 degrees give 25 x 181,
  // together 11384. Both poles are included, and 0 and 360 degrees both appear, so the seam is
  // covered.
  std::vector<double> lambda, phi;
  for (int j = -90; j <= 90; j += 10)
    for (int i = 0; i <= 360; ++i) lambda.push_back(i), phi.push_back(j);
  for (int i = 0; i <= 360; i += 15)
    for (int j = -90; j <= 90; ++j) lambda.push_back(i), phi.push_back(j);
  // ProjectBatch writes through a bare pointer, so the output has to have its full size
  // beforehand.
  std::vector<TProjected> got(lambda.size());
  view.ProjectBatch(lambda.data(), phi.data(), lambda.size(), true, got.data());
  for (std::size_t k = 0; k < lambda.size(); ++k)
    ExpectSamePixel(got[k], view.Project(lambda[k], phi[k], true), f,
                    "point " + std::to_string(lambda[k]) + ", " + std::to_string(phi[k]));
}

// Names each instance after its view, so a failure reads as EquatorialZoomedIn and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Views, BatchProjectionTest, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<TViewCase>& info) { return std::string(info.param.name); });

}  // namespace
