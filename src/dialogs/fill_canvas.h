// Paints a whole surface in one colour (pen and brush of that colour).
#pragma once

#include <QColor>

class QImage;
class QPixmap;
class QWidget;

void FillCanvas(QImage& image, const QColor& colour);
void FillCanvas(QPixmap& pixmap, const QColor& colour);
// A form or label: its background is filled with the colour from now on.
void FillCanvas(QWidget* widget, const QColor& colour);
