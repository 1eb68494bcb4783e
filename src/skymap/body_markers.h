// The eleven body markers of the map: which body each shows, its size and
// colour, and its picture (a disc on white, white being transparent).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "core/bodies.h"

inline constexpr int kMarkerCount = 11;

struct TMarkerInfo {
  TBody body;
  double qSphere;  // size term in systems 1 and 2
  double qPlane;   // size term in system 0
};

// Marker order: Sun, Mercury .. Pluto, Moon.
const TMarkerInfo& MarkerInfo(int marker);

// Caption of a marker: the body's Russian name.
QString MarkerCaption(int marker);

// Windows colour integer of a marker from the program's colour settings.
int MarkerColour(int marker);

// Diameter in pixels: 2 * Round(zoom/5 + 5 - q), at least 1.
int MarkerDiameter(double zoom, double q);

// The colour of a marker's disc: pure white (16777215) is painted as
// 16777214 so that the disc does not vanish into the transparent white.
QColor MarkerDiscColour(int windowsColour);

// The d x d picture: white, then a filled circle in the disc colour.  At a
// device pixel ratio dpr above 1 the picture has d * dpr pixels each way
// (the ratio set on it) and the circle is drawn at that density, so that a
// high-density screen shows it sharp at the same d x d place.
QImage MarkerPicture(int d, int windowsColour, qreal dpr = 1);

// The picture with its white made transparent, as the marker shows it.
QImage TransparentMarkerPicture(const QImage& picture);
