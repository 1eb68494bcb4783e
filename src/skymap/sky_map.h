// The redraw of the map, `Sphere`, without any window: the off-screen
// picture with its two cached layers (background; stars with the
// constellations), the body markers' pictures and places, and the draw epoch
// that lets a newer redraw overtake an older one.  The main window hands its
// map size in and shows what comes out through the callbacks; tests and
// benchmarks drive it directly.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

#include "skymap/body_markers.h"
#include "skymap/constellation_figures.h"
#include "skymap/map_frame.h"
#include "skymap/star_layer.h"

struct TMarkerState {
  QImage picture;   // d x d points at the picture's pixel ratio, white is transparent
  int diameter = 1; // d
  QString caption;  // the body's name
  bool shown = false;
  int left = 0, top = 0;  // position in the window's client area (bars included)
};

class TSkyMap {
 public:
  TSkyMap();

  // The off-screen picture, as large as the screen: size in the window's
  // (device-independent) pixels, drawn at the device pixel ratio dpr, so
  // that a high-density screen shows it sharp.
  void SetPictureSize(QSize size, qreal dpr = 1);
  QSize PictureSize() const { return m_size; }
  const QImage& Picture() const { return m_picture; }
  QImage& Picture() { return m_picture; }

  // The map image's size and the bars beside it (they shift the markers).
  void SetMapGeometry(int w, int h, bool leftBar, bool topBar);
  int MapWidth() const { return m_w; }
  int MapHeight() const { return m_h; }

  // Redraws the map (see the file comment).
  void Sphere();

  // The map of the current state drawn with painter calls alone, for vector
  // files and the printer: the background with its grid and labels, the
  // stars as discs, the constellations and the body markers as filled
  // circles, all in the map's pixel units (pixel (x, y) of the picture being
  // the unit square at (x, y)).  The off-screen picture, the layer keys and
  // the hover names are left alone; the markers get their places as in a
  // redraw.
  void PaintVector(QPainter& p);

  const TMarkerState& Marker(int n) const { return m_markers[n]; }
  // Redraws that ran to the end (copied their picture).
  int CompletedRedraws() const { return m_completed; }

  // Panel 9 while the theories load.
  std::function<void(const QString&)> OnWait;
  // A marker got a new picture and caption.
  std::function<void(int marker)> OnMarkerPrepared;
  // A marker was placed (shown or hidden).
  std::function<void(int marker)> OnMarkerPlaced;
  // The redraw is complete: copy the picture to the screen, fill the status bar.
  std::function<void()> OnFinished;
  // The path among the stars, drawn after the markers are prepared; false
  // when a newer redraw started meanwhile.
  std::function<bool(QImage& picture, const TMapFrame& frame, unsigned char epoch)> SledVis;

 private:
  void Zwezdy(const TMapFrame& f, double key);
  void PrepareMarkers(const TMapFrame& f);
  // False if the draw epoch changed.
  bool PlaceMarker(int n, const TMapFrame& f, unsigned char e);
  void PrepareForDrawing();

  QImage m_picture, m_spare;
  QSize m_size;
  qreal m_dpr = 1;
  int m_w = 0, m_h = 0;
  bool m_leftBar = false, m_topBar = false;
  TMarkerState m_markers[kMarkerCount];
  bool m_markersPrepared = false;
  int m_completed = 0;
  TStarCatalogue m_stars;
  // The transform the picture's stars and figures were drawn with.
  TStarPlaceTransform m_drawnStars{};
  bool m_starsDrawn = false;
  TConstellationFigures m_constellations;
};
