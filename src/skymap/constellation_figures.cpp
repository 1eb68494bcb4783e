#include "skymap/constellation_figures.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <algorithm>
#include <numbers>
#include <vector>

#include "catalogs/catalogue_check.h"
#include "catalogs/constellation_lines.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"
#include "core/horizon.h"
#include "core/vector_state.h"
#include "skymap/map_frame.h"
#include "skymap/map_text.h"
#include "skymap/sky_projection.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

// Projection of a file point without the bounds check, so that lines running
// off the picture are drawn up to its edge.
// The pen-up polyline: an invisible point lifts the pen, the next visible one
// moves there, any other visible point draws a line from the previous one.
class TPenUpLine {
 public:
  explicit TPenUpLine(QPainter& p) : m_p(p) {}
  ~TPenUpLine() { Flush(); }
  bool penUp = false;
  void Step(const TMapFrame& f, const TProjected& q) {
    if (!q.visible) {
      penUp = true;
      return;
    }
    const QPoint pt(f.cx + q.x, f.cy + q.y);
    if (penUp || m_points.isEmpty()) {
      Flush();
      penUp = false;
    }
    m_points.append(pt);
  }
  void Flush() {
    if (m_points.size() >= 2) {
      m_p.drawPolyline(m_points);
      ClearUpperVectorState();  // Qt's span fills leave the vector registers dirty
    }
    m_points.clear();
  }

 private:
  QPainter& m_p;
  QPolygon m_points;
};

}  // namespace

void TConstellationFigures::Update(const QStringList& lines) {
  if (m_valid && m_source.constData() == lines.constData() && m_source.size() == lines.size()) return;
  m_source = lines;
  m_valid = true;
  ++m_places;
  m_lines.clear();
  m_placed = false;
  m_lines.reserve(static_cast<size_t>(lines.size()));
  for (const QString& text : lines) {
    TLine l;
    // Damaged lines were told about at loading; they draw nothing (a damaged
    // header still begins its block, without a name label).
    const bool damaged = ConstellationLineDamaged(text);
    if (damaged && ConstellationLineKind(text) != TConstellationLineKind::Header) {
      m_lines.push_back(std::move(l));
      continue;
    }
    switch (ConstellationLineKind(text)) {
      case TConstellationLineKind::BoundarySection:
        l.kind = kBoundarySection;
        break;
      case TConstellationLineKind::FigureSection:
        l.kind = kFigureSection;
        break;
      case TConstellationLineKind::Header: {
        l.kind = kHeader;
        l.name = FieldOf(text, 1).mid(1);
        const QString labelA = FieldOf(text, 3);
        l.hasLabel = !labelA.isEmpty() && !damaged;
        if (l.hasLabel) {
          l.a = ReadReal(labelA);
          l.b = ReadReal(FieldOf(text, 4));
        }
        break;
      }
      case TConstellationLineKind::Other:
        // A blank line is no point: taking it as (0, 0) would draw a stray
        // line to the equinox.
        if (text.trimmed().isEmpty()) break;
        l.kind = kPoint;
        l.a = ReadReal(FieldOf(text, 1));
        l.b = ReadReal(FieldOf(text, 2));
        l.startsLine = FoldCaseUpper(FieldOf(text, 3)) == QStringView(kFigureStartMark);
        break;
    }
    l.pa = l.a;
    l.pb = l.b;
    const double c = std::cos(l.b);
    l.x = c * std::cos(l.a);
    l.y = c * std::sin(l.a);
    l.z = std::sin(l.b);
    m_lines.push_back(std::move(l));
  }
}

void TConstellationFigures::Place(const TStarPlaceTransform& transform, double tolerance) {
  // The figures join the stars, so they move with them.
  if (m_placed && StarPlaceDifference(transform, m_transform) <= tolerance) return;
  m_placed = true;
  m_transform = transform;
  ++m_places;
  for (TLine& l : m_lines)
    if (l.kind == kPoint || (l.kind == kHeader && l.hasLabel)) ApplyStarPlace(transform, l.x, l.y, l.z, l.pa, l.pb);
}

const std::vector<TProjected>& TConstellationFigures::Projected(const TMapFrame& f) const {
  const TMapProjectionKey key = MapProjectionKey(f, m_places);
  if (key == m_projectedFor && m_projected.size() == m_lines.size()) return m_projected;
  const std::size_t n = m_lines.size();
  std::vector<double> lambda(n, 0.0), phi(n, 0.0);
  for (std::size_t k = 0; k < n; ++k) {
    const TLine& l = m_lines[k];
    if (!(l.kind == kPoint || (l.kind == kHeader && l.hasLabel))) continue;
    if (f.system == 2) {
      const TMapHorizontal hz = MapHorizontal(l.pa, l.pb, f.refraction, f.lat, f.lon, f.jd, f.trueEquinox);
      lambda[k] = hz.A * kDeg;
      phi[k] = hz.Alt * kDeg;
    } else {
      lambda[k] = l.pa * kDeg;
      phi[k] = l.pb * kDeg;
    }
  }
  m_projected.resize(n);
  TSphereView(f.a, f.b, f.c, f.s, f.w, f.h).ProjectBatch(lambda.data(), phi.data(), n, false, m_projected.data());
  m_projectedFor = key;
  return m_projected;
}

void LineSozw(QPainter& painter, const TMapFrame& f, const TConstellationFigures& figures,
              const TConstellationStyle& style) {
  if (!style.lines) return;
  painter.setPen(QPen(style.lineColour, 1));
  const std::vector<TProjected>& projected = figures.Projected(f);
  TPenUpLine line(painter);
  bool inLines = false;
  for (std::size_t i = 0; i < figures.Lines().size(); ++i) {
    const TConstellationFigures::TLine& l = figures.Lines()[i];
    switch (l.kind) {
      case TConstellationFigures::kBoundarySection:
      case TConstellationFigures::kHeader:
        inLines = false;
        line.penUp = false;
        break;
      case TConstellationFigures::kFigureSection:
        inLines = true;
        line.penUp = true;
        break;
      case TConstellationFigures::kPoint:
        if (!inLines) break;
        if (l.startsLine) line.penUp = true;
        line.Step(f, projected[i]);
        break;
      case TConstellationFigures::kBlank:
        break;
    }
  }
}

void GranSozw(QPainter& painter, const TMapFrame& f, const TConstellationFigures& figures,
              const TConstellationStyle& style) {
  if (!style.boundaries) return;
  QPen pen(style.boundaryColour, 1);
  painter.setPen(pen);
  const std::vector<TProjected>& projected = figures.Projected(f);
  TPenUpLine line(painter);
  bool inBoundary = false;
  // The names are placed after the boundaries: nearest the centre of the
  // view first, and a name that would cover one already placed is left out,
  // so that at small scales the names crowding towards the edge of the
  // sphere stay readable.
  struct TName {
    QRect box;
    const QString* text;
    long long distance;
  };
  std::vector<TName> names;
  auto setWidth = [&](int width) {
    if (pen.width() == width) return;
    line.Flush();
    pen.setWidth(width);
    painter.setPen(pen);
  };
  for (std::size_t i = 0; i < figures.Lines().size(); ++i) {
    const TConstellationFigures::TLine& l = figures.Lines()[i];
    switch (l.kind) {
      case TConstellationFigures::kBoundarySection:
        inBoundary = true;
        line.penUp = true;
        break;
      case TConstellationFigures::kFigureSection:
        inBoundary = false;
        line.penUp = false;
        setWidth(1);
        break;
      case TConstellationFigures::kHeader: {
        inBoundary = false;
        line.penUp = false;
        setWidth(l.name == style.highlighted ? 3 : 1);
        if (style.names && l.hasLabel) {
          const TProjected& q = projected[i];
          if (q.visible) {
            const QPoint topLeft(f.cx + q.x - RoundHalfEven(l.name.size() * 3.1), f.cy + q.y - 6);
            const QPoint fromCentre(f.cx + q.x - f.w / 2, f.cy + q.y - f.h / 2);
            names.push_back({MapTextRect(l.name, topLeft.x(), topLeft.y()), &l.name,
                              1LL * fromCentre.x() * fromCentre.x() + 1LL * fromCentre.y() * fromCentre.y()});
          }
        }
        break;
      }
      case TConstellationFigures::kPoint:
        if (inBoundary) line.Step(f, projected[i]);
        break;
      case TConstellationFigures::kBlank:
        break;
    }
  }
  line.Flush();
  if (names.empty()) return;
  std::stable_sort(names.begin(), names.end(),
                   [](const TName& x, const TName& y) { return x.distance < y.distance; });
  std::vector<QRect> placed;
  painter.setPen(style.nameColour);
  for (const TName& n : names) {
    const bool covers = std::any_of(placed.begin(), placed.end(), [&](const QRect& r) { return r.intersects(n.box); });
    if (covers) continue;
    placed.push_back(n.box);
    DrawMapText(painter, n.box.left(), n.box.top(), *n.text);
  }
  painter.setPen(pen);
}
