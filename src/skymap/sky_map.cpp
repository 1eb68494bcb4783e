#include "skymap/sky_map.h"

#include <QPainter>

#include <algorithm>
#include <numbers>

#include "core/delta_t.h"
#include "core/refraction.h"
#include "core/vector_state.h"
#include "skymap/hover_names.h"
#include "skymap/map_background.h"
#include "skymap/map_text.h"
#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"
#include "theories/service/compute_object_coordinates.h"
#include "theories/service/load_theories.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

QColor ColourOf(int windowsColour) { return QColor::fromRgb(RgbOfWindowsColour(windowsColour)); }

// The constellations as the program's colours and switches show them.
TConstellationStyle CurrentConstellationStyle() {
  TConstellationStyle style;
  style.lineColour = ColourOf(clLineZw);
  style.boundaryColour = ColourOf(clGranZw);
  style.nameColour = ColourOf(clNameZw);
  style.lines = bLine;
  style.boundaries = bGran;
  style.names = bName;
  style.highlighted = HighlightedConstellation;
  return style;
}

}  // namespace

TMapFrame MapFrameFromState(int w, int h) {
  TMapFrame f;
  f.system = CoordinateSystem;
  if (CoordinateSystem >= 0 && CoordinateSystem <= 2) {
    f.a = ViewA[CoordinateSystem];
    f.b = ViewB[CoordinateSystem];
    f.c = ViewC[CoordinateSystem];
  }
  f.zoom = Zoom;
  f.s = BaseRadius * Zoom;
  f.cx = CenterX;
  f.cy = CenterY;
  f.w = w;
  f.h = h;
  f.refraction = RefractionOn;
  f.jd = CurrentJD;
  f.lat = GeoSch;
  f.lon = GeoDolg;
  f.trueEquinox = AstroTr.Nut;
  f.stars = StarPlaceTransform(AstroTr, CurrentJD + DeltaTAt(CurrentJD) / 86400.0);
  return f;
}

TSkyMap::TSkyMap() {
  for (int n = 0; n < kMarkerCount; ++n) m_markers[n].caption = MarkerCaption(n);
}

void TSkyMap::SetPictureSize(QSize size, qreal dpr) {
  if (!(dpr > 0)) dpr = 1;
  if (m_size == size && m_dpr == dpr && !m_picture.isNull()) return;
  m_size = size;
  m_dpr = dpr;
  m_picture = QImage(QSize(qRound(size.width() * dpr), qRound(size.height() * dpr)), QImage::Format_RGB32);
  m_picture.setDevicePixelRatio(dpr);
  m_picture.fill(ColourOf(clFon));
  m_spare = QImage();
  BackgroundKey = StarsKey = -1;
}

void TSkyMap::SetMapGeometry(int w, int h, bool leftBar, bool topBar) {
  m_w = w;
  m_h = h;
  m_leftBar = leftBar;
  m_topBar = topBar;
}

void TSkyMap::PrepareForDrawing() {
  // The screen keeps a shallow copy of the last finished picture.  Rather
  // than copying it before drawing over it, draw into the spare buffer (the
  // background fills every pixel anyway) and keep the shown one untouched.
  if (m_picture.isDetached()) return;
  if (m_spare.size() != m_picture.size() || !m_spare.isDetached()) {
    m_spare = QImage(m_picture.size(), QImage::Format_RGB32);
    m_spare.setDevicePixelRatio(m_dpr);
  }
  std::swap(m_picture, m_spare);
}

void TSkyMap::Sphere() {
  ClearUpperVectorState();
  if (LoadingTheories) {
    if (OnWait) OnWait(QStringLiteral("Пожалуйста, дождитесь загрузки теорий!.."));
    return;
  }
  const unsigned char e = ++DrawEpoch;
  const TMapFrame f = MapFrameFromState(m_w, m_h);
  const double key = ViewKey(f);
  // The stars stand at the places of the moment shown: once the moment or
  // the options have moved them by half a pixel (precession, aberration),
  // both layers are drawn anew; smaller steps leave the picture alone.
  if (f.system != 0 && m_starsDrawn && StarPlaceDifference(f.stars, m_drawnStars) * f.s > 0.5) BackgroundKey = -1;
  if (key != BackgroundKey) {
    BackgroundKey = key;
    PrepareForDrawing();
    DrawMapBackground(m_picture, f, ColourOf(clFon), ColourOf(clSetka));
    HoverNames.Clear();
    // Both layers lie in one picture: a new background takes the stars with it.
    if (f.system != 0) StarsKey = -1;
  }
  Zwezdy(f, key);
  if (DrawEpoch != e) return;
  DrawEpoch = 0;
  ++m_completed;
  if (OnFinished) OnFinished();
}

void TSkyMap::PaintVector(QPainter& p) {
  ClearUpperVectorState();
  if (LoadingTheories) return;
  const unsigned char e = ++DrawEpoch;
  const TMapFrame f = MapFrameFromState(m_w, m_h);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  DrawMapBackground(p, f, ColourOf(clFon), ColourOf(clSetka));
  // Lines and discs of the picture pass through its pixels' centres.
  p.translate(0.5, 0.5);
  if (f.system == 1 || f.system == 2) {
    const double halfPixel = 0.5 / std::max(f.s, 1.0);
    m_stars.Update(StarLines, StarTable, MethodZw);
    m_stars.Place(f.stars, halfPixel);
    PaintStars(p, f, m_stars, ColourOf(clZwezda));
    m_constellations.Update(ConstellationLines);
    m_constellations.Place(f.stars, halfPixel);
    const TConstellationStyle style = CurrentConstellationStyle();
    p.setFont(MapFont());
    p.setBrush(Qt::NoBrush);
    LineSozw(p, f, m_constellations, style);
    GranSozw(p, f, m_constellations, style);
  }
  PrepareMarkers(f);
  p.setPen(Qt::NoPen);
  for (int n = 0; n < kMarkerCount; ++n) {
    if (!PlaceMarker(n, f, e)) break;
    const TMarkerState& m = m_markers[n];
    if (!m.shown) continue;
    // The picture's disc covers the d x d pixels from (left, top); without
    // bars the window's places are the map's.
    const int barW = m_leftBar ? 57 : 0, barH = m_topBar ? 39 : 0;
    p.setBrush(MarkerDiscColour(MarkerColour(n)));
    p.drawEllipse(QRectF(m.left - barW - 0.5, m.top - barH - 0.5, m.diameter, m.diameter));
  }
  if (DrawEpoch == e) DrawEpoch = 0;
  p.restore();
}

void TSkyMap::Zwezdy(const TMapFrame& f, double key) {
  const unsigned char e = DrawEpoch;
  bool starLayer = false;
  if ((f.system == 1 || f.system == 2) && key != StarsKey) {
    StarsKey = key;
    starLayer = true;
    if (!m_picture.isDetached()) m_picture.detach();
    m_stars.Update(StarLines, StarTable, MethodZw);
    const double halfPixel = 0.5 / std::max(f.s, 1.0);
    m_stars.Place(f.stars, halfPixel);
    m_drawnStars = f.stars;
    m_starsDrawn = true;
    DrawStarLayer(m_picture, f, m_stars, ColourOf(clZwezda), HoverNames);
    m_constellations.Update(ConstellationLines);
    m_constellations.Place(f.stars, halfPixel);
    const TConstellationStyle style = CurrentConstellationStyle();
    QPainter p(&m_picture);
    p.setFont(MapFont());
    LineSozw(p, f, m_constellations, style);
    GranSozw(p, f, m_constellations, style);
  }
  if (f.system == 0 || starLayer || !m_markersPrepared) PrepareMarkers(f);
  if (SledVis && !SledVis(m_picture, f, e)) return;
  for (int n = 0; n < kMarkerCount; ++n)
    if (!PlaceMarker(n, f, e)) return;
}

void TSkyMap::PrepareMarkers(const TMapFrame& f) {
  m_markersPrepared = true;
  for (int n = 0; n < kMarkerCount; ++n) {
    const TMarkerInfo& info = MarkerInfo(n);
    const int d = MarkerDiameter(f.zoom, f.system == 0 ? info.qPlane : info.qSphere);
    m_markers[n].picture = MarkerPicture(d, MarkerColour(n), m_dpr);
    m_markers[n].diameter = d;
    m_markers[n].caption = MarkerCaption(n);
    if (OnMarkerPrepared) OnMarkerPrepared(n);
  }
}

bool TSkyMap::PlaceMarker(int n, const TMapFrame& f, unsigned char e) {
  if (DrawEpoch != e) return false;
  TMarkerState& m = m_markers[n];
  const TBody body = MarkerInfo(n).body;
  if ((body == obEarth && f.system != 0) || (body == obMoon && f.system == 0)) {
    m.shown = false;
    if (OnMarkerPlaced) OnMarkerPlaced(n);
    return true;
  }
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(AstroTr, body, GeoSch, GeoDolg, DeltaTAt(CurrentJD), CurrentJD, CurrentJD, helio, geo,
                           horizon);
  if (DrawEpoch != e) return false;
  TProjected q;
  if (f.system == 0) {
    q = ProjectPlane(helio.phi * kDeg, helio.r, f.a, f.s, f.cx, f.cy, f.w, f.h);
  } else {
    double lambda, phi;
    if (f.system == 1) {
      lambda = geo.phi * kDeg;
      phi = geo.theta * kDeg;
    } else {
      lambda = -horizon.phi * kDeg;
      phi = (f.refraction ? RefractTrueToApparent(10.0, 1010.0, horizon.theta) : horizon.theta) * kDeg;
    }
    q = TSphereView(f.a, f.b, f.c, f.s, f.w, f.h).Project(lambda, phi, true);
  }
  const int d = m.diameter;
  const int half = d / 2;
  m.shown = q.visible;
  const int barW = m_leftBar ? 57 : 0, barH = m_topBar ? 39 : 0;
  m.left = f.cx + q.x - half + barW;
  m.top = f.cy + q.y - half + barH;
  if (m.left + half < barW) m.shown = false;
  if (m.top + half < barH) m.shown = false;
  if (OnMarkerPlaced) OnMarkerPlaced(n);
  return true;
}
