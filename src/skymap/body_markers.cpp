#include "skymap/body_markers.h"

#include <QPainter>

#include <algorithm>

#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"

namespace {

const TMarkerInfo kMarkers[kMarkerCount] = {
    {obSun, -5, -5},     {obMercury, 0, 6},   {obVenus, -1, 4},    {obEarth, 0, 4},
    {obMars, 0, 5},      {obJupiter, -1.2, 0}, {obSaturn, 0.3, 0.3}, {obUranus, 5.8, 2},
    {obNeptune, 7.9, 2}, {obPluto, 10, 8},    {obMoon, -5, -5},
};

}  // namespace

const TMarkerInfo& MarkerInfo(int marker) { return kMarkers[std::clamp(marker, 0, kMarkerCount - 1)]; }

QString MarkerCaption(int marker) { return QString::fromStdString(BodyName(MarkerInfo(marker).body)); }

int MarkerColour(int marker) {
  if (marker <= 0) return clSoln;
  if (marker >= 10) return clLuna;
  return clPl[marker];
}

int MarkerDiameter(double zoom, double q) { return std::max(1, 2 * RoundHalfEven(zoom / 5.0 + 5.0 - q)); }

QColor MarkerDiscColour(int windowsColour) {
  if (windowsColour == 16777215) windowsColour = 16777214;
  return QColor::fromRgb(RgbOfWindowsColour(windowsColour));
}

QImage MarkerPicture(int d, int windowsColour, qreal dpr) {
  d = std::clamp(d, 1, 4000);
  if (!(dpr > 1)) dpr = 1;
  dpr = std::min(dpr, 8.0);
  const QColor c = MarkerDiscColour(windowsColour);
  if (dpr == 1) {
    QImage image(d, d, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(c);
    p.setBrush(c);
    // The box (0, 0)-(d, d) with exclusive right and bottom edges.
    p.drawEllipse(QRect(0, 0, d - 1, d - 1));
    return image;
  }
  const int pixels = std::max(1, qRound(d * dpr));
  QImage image(pixels, pixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  // A dot of a point or two is its whole square, as at one pixel per point.
  if (pixels <= 2 * dpr + 0.5) {
    image.fill(c);
    return image;
  }
  image.fill(Qt::white);
  QPainter p(&image);
  // Aliased, as at one pixel per point: a blend with the white around it
  // would not be transparent.  The disc fills the d x d square.
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QRectF(0, 0, d, d));
  return image;
}

QImage TransparentMarkerPicture(const QImage& picture) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu) row[x] = 0;
  }
  return out;
}
