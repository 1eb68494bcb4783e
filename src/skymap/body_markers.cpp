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

QImage MarkerPicture(int d, int windowsColour) {
  d = std::clamp(d, 1, 4000);
  if (windowsColour == 16777215) windowsColour = 16777214;
  QImage image(d, d, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  const QColor c = QColor::fromRgb(RgbOfWindowsColour(windowsColour));
  p.setPen(c);
  p.setBrush(c);
  // The box (0, 0)-(d, d) with exclusive right and bottom edges.
  p.drawEllipse(QRect(0, 0, d - 1, d - 1));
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
