#include "skymap/map_background.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "core/vector_state.h"
#include "skymap/map_frame.h"
#include "skymap/map_text.h"
#include "skymap/sky_projection.h"

namespace {

// A polyline that is handed to the painter in pieces: moves start a new piece.
class TPolyline {
 public:
  explicit TPolyline(QPainter& p) : m_p(p) { m_points.reserve(400); }
  ~TPolyline() { Flush(); }
  void MoveTo(int x, int y) {
    Flush();
    m_points.append(QPoint(x, y));
  }
  void LineTo(int x, int y) {
    if (m_points.isEmpty()) m_points.append(m_current);
    m_points.append(QPoint(x, y));
    m_current = QPoint(x, y);
  }
  void Flush() {
    if (m_points.size() >= 2) {
      m_p.drawPolyline(m_points);
      ClearUpperVectorState();  // Qt's span fills leave the vector registers dirty
    }
    if (!m_points.isEmpty()) m_current = m_points.last();
    m_points.clear();
  }

 private:
  QPainter& m_p;
  QPolygon m_points;
  QPoint m_current;
};

// The circle that a bounding box (x1, y1)-(x2, y2) with exclusive right and
// bottom edges describes.
void Circle(QPainter& p, int cx, int cy, int radius) {
  p.drawEllipse(QRect(cx - radius, cy - radius, 2 * radius + 1, 2 * radius + 1));
}

void SetPenWidth(QPainter& p, int width) {
  QPen pen = p.pen();
  if (pen.width() == width) return;
  pen.setWidth(width);
  p.setPen(pen);
}

void DrawPlane(QPainter& p, const TMapFrame& f) {
  const double a0 = f.a;
  for (int i = 0; i <= 3; ++i) {
    SetPenWidth(p, i == 0 ? 2 : 1);
    for (int r = 1; r <= 200; ++r) {
      const TProjected q = ProjectPlane(90.0 * i, r, a0, f.s, f.cx, f.cy, f.w, f.h);
      if (!q.visible) {
        p.drawLine(f.cx, f.cy, f.cx + q.x, f.cy + q.y);
        DrawGridLabel(p, f, QString::number(90 * i) + u'°', f.cx + q.x, f.cy + q.y, 5, 0, 0);
        break;
      }
    }
  }
  p.setBrush(Qt::NoBrush);
  for (int k = 1; k <= 40; ++k) {
    const int radius = RoundHalfEven(f.s * k);
    Circle(p, f.cx, f.cy, radius);
    const TProjected q = ProjectPlane(0, k, a0, f.s, f.cx, f.cy, f.w, f.h);
    if (!q.visible) continue;
    const bool labelled = f.zoom < 2 ? k % 4 == 2 : (f.zoom < 4 ? k % 2 == 1 : true);
    if (labelled) DrawGridLabel(p, f, QString::number(k) + QStringLiteral(" а.е."), f.cx + q.x - 12, f.cy + q.y, 0, 0, 0);
  }
}

namespace {

// The points of the grid (parallels every 10 degrees at every degree of
// longitude, meridians every 15 degrees at every degree of latitude),
// projected as arrays and kept while the view stays the same.
class TGridPoints {
 public:
  void Update(const TSphereView& view, const TMapFrame& f) {
    const double key[6] = {f.a, f.b, f.c, f.s, static_cast<double>(f.w), static_cast<double>(f.h)};
    if (m_valid && std::equal(key, key + 6, m_key)) return;
    std::copy(key, key + 6, m_key);
    m_valid = true;
    double lambda[361], phi[361];
    for (int j = -90; j <= 90; j += 10) {
      for (int i = 0; i <= 360; ++i) {
        lambda[i] = i;
        phi[i] = j;
      }
      view.ProjectBatch(lambda, phi, 361, true, m_parallels[(j + 90) / 10]);
    }
    for (int i = 0; i <= 360; i += 15) {
      for (int j = -90; j <= 90; ++j) {
        lambda[j + 90] = i;
        phi[j + 90] = j;
      }
      view.ProjectBatch(lambda, phi, 181, true, m_meridians[i / 15]);
    }
  }
  // Longitudes 0..360 of the parallel j (a multiple of 10).
  const TProjected* Parallel(int j) const { return m_parallels[(j + 90) / 10]; }
  // Latitudes -90..90 (index + 90) of the meridian i (a multiple of 15).
  const TProjected* Meridian(int i) const { return m_meridians[i / 15]; }

 private:
  bool m_valid = false;
  double m_key[6] = {};
  TProjected m_parallels[19][361];
  TProjected m_meridians[25][181];
};

}  // namespace

void DrawSphere(QPainter& p, const TMapFrame& f, QColor background) {
  const TSphereView view(f.a, f.b, f.c, f.s, f.w, f.h);
  static TGridPoints grid;
  grid.Update(view, f);
  if (f.s < std::sqrt(double(f.cx) * f.cx + double(f.cy) * f.cy) + 10) {
    p.setBrush(background);
    Circle(p, f.cx, f.cy, RoundHalfEven(f.s));
    p.setBrush(Qt::NoBrush);
  }
  TPolyline line(p);
  // Parallels.
  for (int j = -90; j <= 90; j += 10) {
    line.Flush();
    SetPenWidth(p, j == 0 ? 2 : 1);
    const QString label = QString::number(j) + u'°';
    bool inRun = false;
    const TProjected* row = grid.Parallel(j);
    for (int i = 0; i <= 360; ++i) {
      const TProjected q = row[i];
      const int x = f.cx + q.x, y = f.cy + q.y;
      if (q.visible && !inRun) {
        line.Flush();
        DrawGridLabel(p, f, label, x + 4, y - 7, i == 0 ? 0 : 4, i, j);
        line.MoveTo(x, y);
      } else if (q.visible) {
        line.LineTo(x, y);
      } else if (inRun) {
        line.Flush();
        DrawGridLabel(p, f, label, x - 22, y - 7, 3, i, j);
      }
      inRun = q.visible;
    }
  }
  line.Flush();
  // The horizon: a ring of letters, one per degree.
  if (f.system == 2) {
    static const QString kHorizon = QStringLiteral("ГОРИЗОНТ");
    QString letters[8];
    for (int k = 0; k < 8; ++k) letters[k] = kHorizon.mid(k, 1);
    for (int i = 0; i <= 360; ++i) {
      const TProjected q = view.Project(360 - i, 0, true);
      if (q.visible) DrawMapText(p, f.cx + q.x + 2, f.cy + q.y, letters[i % 8]);
    }
  }
  // Meridians.
  for (int i = 0; i <= 360; i += 15) {
    line.Flush();
    SetPenWidth(p, i == 0 ? 2 : 1);
    const QString label = QString::number(f.system == 2 ? (360 - i) / 15 : i / 15) + u'h';
    QString middle = label;
    int shift = 5;
    if (f.system == 2) {
      switch (i) {
        case 0: middle = QStringLiteral("ЮГ"), shift = 10; break;
        case 90: middle = QStringLiteral("ВОСТОК"), shift = 20; break;
        case 180: middle = QStringLiteral("СЕВЕР"), shift = 12; break;
        case 270: middle = QStringLiteral("ЗАПАД"), shift = 12; break;
        default: break;
      }
    }
    bool inRun = false;
    const TProjected* column = grid.Meridian(i);
    for (int j = -90; j <= 90; ++j) {
      const TProjected q = column[j + 90];
      const int x = f.cx + q.x, y = f.cy + q.y;
      if (q.visible && !inRun) {
        line.Flush();
        DrawGridLabel(p, f, label, x - 5, y - 14, 2, i, j);
        line.MoveTo(x, y);
      } else if (q.visible && j == 0) {
        // The name sits on the equator or the horizon; the line jumps over
        // it from the point of -1 degree to that of +1 degree.
        line.Flush();
        if (f.cx + q.x >= 1) DrawGridLabel(p, f, middle, x - shift, y - 14, 0, i, j);
        const TProjected back = column[-1 + 90];
        line.MoveTo(f.cx + back.x, f.cy + back.y);
      } else if (q.visible) {
        line.LineTo(x, y);
      } else if (inRun) {
        line.Flush();
        DrawGridLabel(p, f, label, x - 5, y - 14, 1, i, j);
      }
      inRun = q.visible;
    }
  }
  line.Flush();
}

void DrawGrid(QPainter& p, const TMapFrame& f, QColor background, QColor grid) {
  p.setFont(MapFont());
  p.setPen(QPen(grid, 1));
  p.setBrush(Qt::NoBrush);
  if (f.system == 0)
    DrawPlane(p, f);
  else
    DrawSphere(p, f, background);
}

}  // namespace

void DrawMapBackground(QImage& picture, const TMapFrame& f, QColor background, QColor grid) {
  picture.fill(background);
  QPainter p(&picture);
  DrawGrid(p, f, background, grid);
}

void DrawMapBackground(QPainter& p, const TMapFrame& f, QColor background, QColor grid) {
  p.fillRect(QRect(0, 0, f.w, f.h), background);
  DrawGrid(p, f, background, grid);
}
