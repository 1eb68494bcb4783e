// The background layer of the map: the coordinate grid with its labels, the
// outline of the sphere, and in the horizontal system the horizon ring with
// the cardinal points.
#pragma once

#include <QColor>

class QImage;
class QPainter;
struct TMapFrame;

// Fills the whole picture with `background` and draws the grid of the frame's
// system in `grid` colour.
void DrawMapBackground(QImage& picture, const TMapFrame& f, QColor background, QColor grid);

// The same on any painter (a vector file, a printer): fills the frame's
// w x h with `background` and draws the grid, the labels and the outline
// there.  The painter's pen, brush and font are left changed.
void DrawMapBackground(QPainter& p, const TMapFrame& f, QColor background, QColor grid);
