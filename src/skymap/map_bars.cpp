#include "skymap/map_bars.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "skymap/map_text.h"
#include "skymap/sky_projection.h"

QImage ViewButtonPicture(const QString& caption, bool pressed) {
  QImage image(73, 23, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 23);
  g.setColorAt(0, pressed ? QColor(20, 40, 90) : QColor(60, 90, 160));
  g.setColorAt(1, pressed ? QColor(40, 70, 140) : QColor(15, 30, 70));
  p.setBrush(g);
  p.setPen(QPen(QColor(120, 150, 220), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 72, 22), 5, 5);
  QFont font = p.font();
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(230, 235, 255));
  p.drawText(QRect(0, pressed ? 1 : 0, 73, 23), Qt::AlignCenter, caption);
  return image;
}

QImage RefractionSwitchPicture(bool on) {
  QImage image(13, 13, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setPen(QColor(200, 200, 200));
  p.setBrush(on ? QColor(0, 110, 0) : QColor(40, 40, 40));
  p.drawRect(0, 0, 12, 12);
  if (on) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 255, 190), 2));
    p.drawPolyline(QPolygonF({QPointF(3, 6.5), QPointF(5.5, 9), QPointF(10, 3.5)}));
  }
  return image;
}

QImage RotationThumbPicture() {
  QImage image(18, 10, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // An arrow pointing at the scale on the right.
  path.moveTo(0.5, 0.5);
  path.lineTo(11.5, 0.5);
  path.lineTo(17.5, 5);
  path.lineTo(11.5, 9.5);
  path.lineTo(0.5, 9.5);
  path.closeSubpath();
  QLinearGradient g(0, 0, 0, 10);
  g.setColorAt(0, QColor(250, 250, 250));
  g.setColorAt(1, QColor(150, 150, 150));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawPath(path);
  return image;
}

TViewButton::TViewButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFixedSize(73, 23);
  // Focus stays with the main window, whose arrow keys step the time.
  setFocusPolicy(Qt::NoFocus);
}

void TViewButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, ViewButtonPicture(text(), isDown()));
}

TClickPicture::TClickPicture(const QImage& picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
  setFixedSize(picture.size());
  setCursor(Qt::PointingHandCursor);
}

void TClickPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, m_picture);
}

void TClickPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnClick) OnClick();
}

namespace {

class TThumb : public QWidget {
 public:
  explicit TThumb(QWidget* parent) : QWidget(parent), m_picture(RotationThumbPicture()) {
    setFixedSize(TRotationBar::kThumbWidth, TRotationBar::kThumbHeight);
    setObjectName(QStringLiteral("Image2"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
  }

 private:
  QImage m_picture;
};

}  // namespace

TRotationBar::TRotationBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel2"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_thumb = new TThumb(this);
  m_thumb->installEventFilter(this);
  m_thumb->move(2, 0);
}

double TRotationBar::Rotation() const {
  const double dy = Dy();
  if (dy <= 0) return 0;
  return (Y0() - m_thumb->y() - kThumbHeight / 2) / dy * 5.0;
}

void TRotationBar::PlaceThumb(double degrees) {
  m_thumb->move(2, Y0() - kThumbHeight / 2 - RoundHalfEven(degrees / 5.0 * Dy()));
}

void TRotationBar::MoveThumbTo(int top, bool redraw) {
  const int lo = 8, hi = height() - kThumbHeight - 8;
  m_thumb->move(2, std::max(lo, std::min(top, hi)));
  if (OnRotation) OnRotation(Rotation(), redraw);
}

void TRotationBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  const int h = height();
  const QColor lines[4] = {QColor(0xB0, 0xB0, 0xB0), QColor(0xE7, 0xEA, 0xEA), QColor(0xE7, 0xEA, 0xEA),
                           QColor(0xFD, 0xFD, 0xFD)};
  for (int k = 0; k < 4; ++k) {
    p.setPen(lines[k]);
    p.drawLine(9 + k, 8, 9 + k, h - 8);
  }
  const int y0 = Y0();
  const double dy = Dy();
  p.setFont(MapFont());
  for (int j = -36; j <= 36; ++j) {
    const int y = y0 - RoundHalfEven(j * dy);
    const bool even = j % 2 == 0;
    p.setPen(QColor(0xC4, 0xC4, 0xC4));
    p.drawLine(23, y, even ? 29 : 27, y);
    if (even) {
      p.setPen(Qt::white);
      DrawMapText(p, 32, y - 7, QString::number(5 * j) + u'°');
    }
  }
}

void TRotationBar::mousePressEvent(QMouseEvent* event) {
  const int y = event->position().toPoint().y();
  const int step = RoundHalfEven(Dy());
  if (y < m_thumb->y())
    MoveThumbTo(m_thumb->y() - step, true);
  else if (y >= m_thumb->y() + kThumbHeight)
    MoveThumbTo(m_thumb->y() + step, true);
}

bool TRotationBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_thumb) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      m_dragging = true;
      m_pressY = e->globalPosition().toPoint().y();
      m_pressTop = m_thumb->y();
      return true;
    }
    case QEvent::MouseMove: {
      if (!m_dragging) return false;
      auto* e = static_cast<QMouseEvent*>(event);
      MoveThumbTo(m_pressTop + e->globalPosition().toPoint().y() - m_pressY, false);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!m_dragging) return false;
      m_dragging = false;
      if (OnRotation) OnRotation(Rotation(), true);
      return true;
    default:
      return false;
  }
}
