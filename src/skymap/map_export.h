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

// Paints the title line at the top of the rectangle and the map under it,
// scaled to fit and centred (a page, an SVG canvas).
void PaintMapPage(QPainter& p, const QRectF& area, const QImage& map, const QString& title);

// Writes the map of the current state into the file, chosen by the file's
// suffix: .png (the picture), .svg and .pdf (one page: title line and map).
// Writes atomically.  Returns an empty string on success, else the reason.
QString ExportMap(const QString& fileName, QSize size);

// The menu commands "Печать..." and "Сохранить карту как...".
void PrintMap(QWidget* parent, QSize size);
void SaveMapAs(QWidget* parent, QSize size);
