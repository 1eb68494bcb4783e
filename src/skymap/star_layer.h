// The stars of the map: the catalogue prepared once per load (positions in
// degrees, magnitudes, hover names), and the drawing of the star layer.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

#include "catalogs/star_table.h"
#include "skymap/map_frame.h"
#include "skymap/sky_projection.h"
#include "theories/service/star_place.h"

class QImage;
class QPainter;
class THoverNames;
struct TMapFrame;

// The name shown under the mouse for a star: "number: name2 name1 letter-constellation"
// with the empty parts left out and the ends trimmed.
QString StarHoverName(const TZwezd& star);

// Radius of a star's disc in pixels at a zoom: Round(zoom/5 + 5 - magnitude);
// negative means not drawn, 0 a single pixel.
int StarRadius(double zoom, double magnitude);

// The catalogue as the map needs it.  Rebuilt only when the source changes:
// the table (memory mode 1) or the lines (mode 0) are held as shared copies,
// so any change made to the program's lists shows as a different buffer.
class TStarCatalogue {
 public:
  struct TStar {
    double ra, dec;        // radians, the place of the last Place() (J2000.0 before any)
    double raDeg, decDeg;  // degrees, the same
    double m;              // magnitude
    TVector3 j2000;        // unit vector of the catalogue's place
  };
  // Brings the prepared stars up to date with the catalogue in either mode.
  void Update(const QStringList& starLines, const QVector<TZwezd>& starTable, int methodZw);
  // Carries every star to the places of a moment; the table is recomputed
  // only when the transform (the epoch, the options) moves a star by more
  // than tolerance (radians; the map passes half a pixel) from the places of
  // the last one, so redraws of one moment, and the small steps of an
  // animation, cost nothing here.
  void Place(const TStarPlaceTransform& transform, double tolerance = 0.0);
  const std::vector<TStar>& Stars() const { return m_stars; }
  // Hover names by star index; "" for stars without one.
  const QStringList& Names() const { return m_names; }
  // Every star projected for a frame (systems 1 and 2), with the bounds
  // check, in catalogue order: projected as arrays at once (the horizon
  // conversion first in system 2), and kept for the next redraw of the same
  // view, moment and places.
  const std::vector<TProjected>& Projected(const TMapFrame& f) const;

 private:
  void Rebuild(const QStringList& starLines, const QVector<TZwezd>& starTable, int methodZw);
  int m_mode = -1;
  QStringList m_lines;
  QVector<TZwezd> m_table;
  std::vector<TStar> m_stars;
  bool m_placed = false;
  TStarPlaceTransform m_transform{};
  QStringList m_names;
  // The projections of the last frame and what they were made for.
  unsigned m_places = 0;  // counts the changes of the stars' places
  mutable TMapProjectionKey m_projectedFor;
  mutable std::vector<TProjected> m_projected;
};

// Draws every star of the catalogue in file order into the picture and marks
// the hover names of the visible named ones.  Systems 1 and 2 only.
void DrawStarLayer(QImage& picture, const TMapFrame& f, const TStarCatalogue& catalogue, QColor colour,
                   THoverNames& hover);

// The same stars as painter calls, for vector files and the printer: every
// star a filled disc in `colour` centred on its point, of the diameter
// 2 * radius + 1 the picture's disc covers (radius 0: one pixel).  The hover
// names are left alone.  Systems 1 and 2 only.
void PaintStars(QPainter& p, const TMapFrame& f, const TStarCatalogue& catalogue, QColor colour);
