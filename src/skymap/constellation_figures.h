// The constellations of "Созвездия.txt" on the equatorial and horizontal
// maps: the figure lines, the boundaries with the highlighted one three
// pixels wide, and the names.
#pragma once

#include "skymap/map_frame.h"
#include "skymap/sky_projection.h"
#include "theories/service/star_place.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

// The lines of the file read into numbers once; read again whenever the list
// changes (a shared copy of it is held, so any edit shows as a new buffer).
class TConstellationFigures {
 public:
  enum TKind : unsigned char { kBoundarySection, kFigureSection, kHeader, kPoint, kBlank };
  struct TLine {
    TKind kind = kBlank;
    bool startsLine = false;  // figure mark "Н" (either case)
    bool hasLabel = false;    // header: field 3 not empty
    double a = 0, b = 0;      // point (fields 1, 2) or label position (fields 3, 4), radians
    double pa = 0, pb = 0;    // the same carried to the moment of the last Place() (a, b before any)
    double x = 0, y = 0, z = 0;  // unit vector of (a, b)
    QString name;             // header: field 1 without its "#"
  };
  void Update(const QStringList& lines);
  // Carries the points with the stars (see TStarCatalogue::Place, with the
  // same tolerance).
  void Place(const TStarPlaceTransform& transform, double tolerance = 0.0);
  const std::vector<TLine>& Lines() const { return m_lines; }
  // Where the points and the labels of Lines() fall in a frame (element i for
  // line i; invisible for the other lines), all projected at once and kept
  // for the next frame of the same view.
  const std::vector<TProjected>& Projected(const TMapFrame& f) const;

 private:
  QStringList m_source;
  bool m_valid = false;
  std::vector<TLine> m_lines;
  bool m_placed = false;
  TStarPlaceTransform m_transform{};
  unsigned m_places = 0;  // counts the changes of the lines and of their places
  mutable TMapProjectionKey m_projectedFor;
  mutable std::vector<TProjected> m_projected;
};

struct TConstellationStyle {
  QColor lineColour, boundaryColour, nameColour;
  bool lines = true, boundaries = true, names = true;
  QString highlighted;  // full name of the highlighted constellation, "" for none
};

// The figure lines ("bLine").
void LineSozw(QPainter& painter, const TMapFrame& f, const TConstellationFigures& figures,
              const TConstellationStyle& style);
// The boundaries and, with both "bGran" and "bName", the names.
void GranSozw(QPainter& painter, const TMapFrame& f, const TConstellationFigures& figures,
              const TConstellationStyle& style);
