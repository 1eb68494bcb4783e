/*
 * Turns the star catalogue into discs on the map. Update rebuilds the prepared stars when their
 * source changes, Place then moves them to the epoch of the map, and Projected converts them to
 * map points for one frame. Both drawing functions take those points, one writing pixels and hover
 * marks into an image, the other issuing painter calls. Stars, names and projections are parallel
 * arrays sharing one index, and a counter of place changes tells the cached projections when they
 * are stale.
 */
#include "skymap/star_layer.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/horizon.h"
#include "core/vector_state.h"
#include "skymap/hover_names.h"
#include "skymap/map_frame.h"
#include "skymap/sky_projection.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

// Half-widths of the rows of a filled disc of radius r (rows -r..r), the
// shape of a filled ellipse in the box (x - r, y - r)-(x + r + 1, y + r + 1).
struct TDiscShapes {
  // Indexed by radius, then by dy + r; an empty inner vector means that radius has not been
  // computed yet.
  std::vector<std::vector<int>> rows;
  // The reference holds only until a call with a larger radius, which may move the outer vector.
  const std::vector<int>& Of(int r) {
    if (r >= static_cast<int>(rows.size())) rows.resize(r + 1);
    std::vector<int>& s = rows[r];
    if (s.empty()) {
      s.resize(2 * r + 1);
      // The extra half radius rounds the outline: for r = 2 the limit is 5, giving half-widths 1,
      // 2, 2, 2, 1 from top to bottom.
      const double limit = r * r + 0.5 * r;
      for (int dy = -r; dy <= r; ++dy) {
        int hw = 0;
        while ((hw + 1) * (hw + 1) + dy * dy <= limit) ++hw;
        s[dy + r] = hw;
      }
    }
    return s;
  }
};

}  // namespace

QString StarHoverName(const TZwezd& star) {
  QString name;
  if (!star.s1.isEmpty()) name += star.s1 + QStringLiteral(": ");
  if (!star.s5.isEmpty()) name += star.s5 + u' ';
  if (!star.s4.isEmpty()) name += star.s4 + u' ';
  // The letter and the constellation appear only together; without them, trimming removes the
  // space left by the part before.
  if (!star.s2.isEmpty() && !star.s3.isEmpty()) name += star.s2 + u'-' + star.s3;
  return name.trimmed();
}

// At zoom 10 a star of magnitude 4 gets 2 + 5 - 4 = 3, and one of magnitude 8 gets -1 and is
// skipped.
int StarRadius(double zoom, double magnitude) { return RoundHalfEven(zoom / 5.0 + 5.0 - magnitude); }

void TStarCatalogue::Update(const QStringList& starLines, const QVector<TZwezd>& starTable, int methodZw) {
  // Comparing address and size avoids reading the catalogue on each redraw. The held copies keep
  // the old buffer alive, so a new list cannot reappear at the same address.
  const bool same = methodZw == m_mode &&
                    (methodZw == 1 ? (m_table.constData() == starTable.constData() && m_table.size() == starTable.size())
                                   : (m_lines.constData() == starLines.constData() && m_lines.size() == starLines.size()));
  if (!same) Rebuild(starLines, starTable, methodZw);
}

void TStarCatalogue::Rebuild(const QStringList& starLines, const QVector<TZwezd>& starTable, int methodZw) {
  m_mode = methodZw;
  m_lines = starLines;
  m_table = starTable;
  m_stars.clear();
  // The stars are back at their catalogue places, so the next Place must compute whatever its
  // tolerance.
  m_placed = false;
  // Makes the kept projections stale even if the new catalogue has as many stars as the old.
  ++m_places;
  m_names.clear();
  const qsizetype n = methodZw == 1 ? starTable.size() : starLines.size();
  m_stars.reserve(static_cast<size_t>(n));
  m_names.reserve(n);
  for (qsizetype i = 0; i < n; ++i) {
    const TZwezd z = methodZw == 1 ? starTable[i] : ParseStarLine(starLines[i]);
    // Skipped in both arrays, so star and name indices agree with each other but not with
    // catalogue line numbers.
    if (z.damaged) continue;
    m_stars.push_back(TStar{z.a, z.b, z.a * kDeg, z.b * kDeg, z.m, VecFromPolar(TSpherical{z.a, z.b, 1.0})});
    m_names.append(StarHoverName(z));
  }
}

void TStarCatalogue::Place(const TStarPlaceTransform& transform, double tolerance) {
  // Measured against the transform last applied, not last requested, so small steps add up until
  // they exceed the tolerance.
  if (m_placed && StarPlaceDifference(transform, m_transform) <= tolerance) return;
  m_placed = true;
  m_transform = transform;
  ++m_places;
  for (TStar& st : m_stars) {
    // Starts from the catalogue vector each time, so rounding errors do not build up over an
    // animation.
    ApplyStarPlace(transform, st.j2000.x, st.j2000.y, st.j2000.z, st.ra, st.dec);
    st.raDeg = st.ra * kDeg;
    st.decDeg = st.dec * kDeg;
  }
}

const std::vector<TProjected>& TStarCatalogue::Projected(const TMapFrame& f) const {
  const TMapProjectionKey key = MapProjectionKey(f, m_places);
  // The size test rejects the still empty cache before the first projection.
  if (key == m_projectedFor && m_projected.size() == m_stars.size()) return m_projected;
  const std::size_t n = m_stars.size();
  std::vector<double> lambda(n), phi(n);
  for (std::size_t k = 0; k < n; ++k) {
    const TStar& st = m_stars[k];
    if (f.system == 2) {
      const TMapHorizontal hz = MapHorizontal(st.ra, st.dec, f.refraction, f.lat, f.lon, f.jd, f.trueEquinox);
      lambda[k] = hz.A * kDeg;
      phi[k] = hz.Alt * kDeg;
    } else {
      lambda[k] = st.raDeg;
      phi[k] = st.decDeg;
    }
  }
  m_projected.resize(n);
  TSphereView(f.a, f.b, f.c, f.s, f.w, f.h).ProjectBatch(lambda.data(), phi.data(), n, true, m_projected.data());
  m_projectedFor = key;
  return m_projected;
}

void DrawStarLayer(QImage& picture, const TMapFrame& f, const TStarCatalogue& catalogue, QColor colour,
                   THoverNames& hover) {
  // Kept between redraws, so each radius is computed once.
  static TDiscShapes shapes;
  if (picture.depth() != 32) picture.convertTo(QImage::Format_RGB32);
  ClearUpperVectorState();  // the picture was just filled by Qt's vector code
  const std::vector<TProjected>& projected = catalogue.Projected(f);
  hover.SetNames(catalogue.Names());
  const QRgb rgb = colour.rgb();
  const double dpr = picture.devicePixelRatio();
  // Stars go straight into the picture's rows: thousands of tiny discs cost
  // far less as row fills than as separate painter calls.
  const int pw = picture.width(), ph = picture.height();
  // Taken after the conversion, which may replace the buffer; bits() also detaches a shared image.
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  // Clips a row to the picture; a span wholly to one side ends up with x0 > x1 and writes nothing.
  auto span = [&](int y, int x0, int x1) {
    if (y < 0 || y >= ph) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, pw - 1);
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    for (int x = x0; x <= x1; ++x) row[x] = rgb;
  };
  const std::vector<TStarCatalogue::TStar>& stars = catalogue.Stars();
  const QStringList& names = catalogue.Names();
  for (size_t k = 0; k < stars.size(); ++k) {
    const TStarCatalogue::TStar& st = stars[k];
    // A disc larger than any picture is no star any more; the bound keeps a
    // mistyped magnitude from building huge shapes.
    const int r = std::min(StarRadius(f.zoom, st.m), 2000);
    const TProjected& q = projected[k];
    if (r < 0 || !q.visible) continue;
    const int x = f.cx + q.x, y = f.cy + q.y;
    // In the picture's own pixels: at a device pixel ratio above 1 the
    // discs grow with it instead of being enlarged afterwards.
    const int px = dpr == 1 ? x : static_cast<int>(std::lround((x + 0.5) * dpr - 0.5));
    // Scales pixel centres: at ratio 2, y = 10 gives 10.5 * 2 - 0.5 = 20.5, rounded to 21.
    const int py = dpr == 1 ? y : static_cast<int>(std::lround((y + 0.5) * dpr - 0.5));
    if (r == 0) {
      // A single map pixel becomes an n by n block, 2 by 2 at ratio 2.
      const int n = std::max(1, static_cast<int>(std::lround(dpr)));
      for (int dy = 0; dy < n; ++dy) span(py + dy, px, px + n - 1);
    } else {
      const int rd = dpr == 1 ? r : std::min(static_cast<int>(std::lround(r * dpr)), 4000);
      const std::vector<int>& rows = shapes.Of(rd);
      for (int dy = -rd; dy <= rd; ++dy) span(py + dy, px - rows[dy + rd], px + rows[dy + rd]);
    }
    if (!names[static_cast<qsizetype>(k)].isEmpty()) {
      // Hover marks use unscaled map pixels and reach at least 2 pixels each way, so tiny stars
      // can still be hit.
      const int half = std::max(2, r);
      hover.Mark(x - half, y - half, x + half, y + half, static_cast<int>(k));
    }
  }
}

void PaintStars(QPainter& p, const TMapFrame& f, const TStarCatalogue& catalogue, QColor colour) {
  const std::vector<TProjected>& projected = catalogue.Projected(f);
  // One brush for all: a vector file writes its state once, not per star.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  const std::vector<TStarCatalogue::TStar>& stars = catalogue.Stars();
  for (std::size_t k = 0; k < stars.size(); ++k) {
    // The same cap as in the picture, so both outputs agree on size.
    const int r = std::min(StarRadius(f.zoom, stars[k].m), 2000);
    if (r < 0) continue;
    const TProjected& q = projected[k];
    if (!q.visible) continue;
    p.drawEllipse(QPointF(f.cx + q.x, f.cy + q.y), r + 0.5, r + 0.5);
  }
}
