// The background layer of the map: the coordinate grid with its labels, the
// outline of the sphere, and in the horizontal system the horizon ring with
// the cardinal points.
#pragma once

#include <QColor>

class QImage;
struct TMapFrame;

// Fills the whole picture with `background` and draws the grid of the frame's
// system in `grid` colour.
void DrawMapBackground(QImage& picture, const TMapFrame& f, QColor background, QColor grid);
