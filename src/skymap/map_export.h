// The map on paper and in files: the current view drawn by the map's own
// redraw at any size, its title line, and the writers for PNG, SVG, PDF and
// the printer.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

// The map of the current program-wide state (view, moment, place, options)
// at w x h pixels, drawn by TSkyMap with the body markers on top.  The
// window's own picture, its layer keys and its star names under the mouse
// are left as they were.  dpr: pixels per window pixel of the picture (the
// lines, texts and stars drawn finer at the same layout).
QImage RenderMapImage(QSize size, qreal dpr = 1);

// "Место: ... Момент: ... Система координат: ...": the place, the local
// moment with its zone and the coordinate system of the current state.
QString MapTitleLine();

// The map of the current state (as RenderMapImage, at size) drawn with
// painter calls alone, from (0, 0) in the painter's units: the background,
// its grid and labels, the stars as discs, the constellations and the body
// markers as filled circles.  Vector files and printers keep it as drawing.
// The program-wide drawing state and the hover names are left as they were.
void PaintMapVector(QPainter& p, QSize size);

// Paints the title line at the top of the rectangle, with a margin of half a
// line above and below it, and under it the map of mapSize (PaintMapVector),
// scaled to fit and centred (a page, an SVG canvas).  What lies outside the
// map's place is covered by white.
void PaintMapPage(QPainter& p, const QRectF& area, QSize mapSize, const QString& title);

// Writes the map of the current state into the file, chosen by the file's
// suffix: .png (the picture), .svg and .pdf (one page: title line and map).
// Writes atomically.  Returns an empty string on success, else the reason.
QString ExportMap(const QString& fileName, QSize size);

// The menu commands "Печать..." and "Сохранить карту как...".
void PrintMap(QWidget* parent, QSize size);
void SaveMapAs(QWidget* parent, QSize size);
