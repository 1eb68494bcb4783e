#include "dialogs/fill_canvas.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {

void FillDevice(QPaintDevice& device, const QColor& colour) {
  QPainter painter(&device);
  painter.setPen(colour);
  painter.setBrush(colour);
  painter.drawRect(0, 0, device.width() - 1, device.height() - 1);
}

}  // namespace

void FillCanvas(QImage& image, const QColor& colour) {
  if (!image.isNull()) FillDevice(image, colour);
}

void FillCanvas(QPixmap& pixmap, const QColor& colour) {
  if (!pixmap.isNull()) FillDevice(pixmap, colour);
}

void FillCanvas(QWidget* widget, const QColor& colour) {
  // A widget is painted only from its own paint event, so the colour goes
  // into its palette instead of being drawn once.
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  widget->update();
}
