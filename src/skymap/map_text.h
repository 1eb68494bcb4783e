// Texts drawn on the map: one small font for the grid labels, the horizon
// letters and the constellation names, with the laid-out texts kept between
// redraws (the same few dozen labels come back at every redraw).
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;
struct TMapFrame;

// The font of every map text.
const class QFont& MapFont();

// Draws text with its top-left corner at (x, y) in the painter's pen colour,
// without background.
void DrawMapText(QPainter& painter, int x, int y, const QString& text);

// Width in pixels of a text in the map font.
int MapTextWidth(const QString& text);
// The box a text drawn by DrawMapText at (x, y) covers.
QRect MapTextRect(const QString& text, int x, int y);

// The label of a grid line at (x, y) of the picture in the grid colour, after
// clamping by the edge rule: 1 top, 2 bottom, 3 left, 4 right, 5 all four
// (skipped near an edge the centre has come close to), 0 none.  Drawn only
// while the grid walk's longitude counter i is below 360 and its latitude
// counter j is within +-80.
void DrawGridLabel(QPainter& painter, const TMapFrame& f, const QString& text, int x, int y, int edge, int i, int j);

// Receives every map text as it is drawn (text and top-left corner); empty
// to stop.  Lets checks read what the picture says without reading glyphs.
using TMapTextRecorder = std::function<void(const QString& text, int x, int y)>;
void SetMapTextRecorder(TMapTextRecorder recorder);
