#include "about/maker_photos.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 300;

struct TPhotoLook {
  QColor top, bottom, figure;
};

const TPhotoLook kLooks[kMakerPhotoCount] = {
    {QColor(0x0b, 0x10, 0x2a), QColor(0x2a, 0x3d, 0x6e), QColor(0x10, 0x10, 0x18)},
    {QColor(0x1a, 0x08, 0x2a), QColor(0x6e, 0x3a, 0x5e), QColor(0x14, 0x0c, 0x18)},
    {QColor(0x02, 0x12, 0x1c), QColor(0x1c, 0x5a, 0x6a), QColor(0x06, 0x10, 0x12)},
    {QColor(0x10, 0x10, 0x10), QColor(0x50, 0x48, 0x30), QColor(0x18, 0x14, 0x0c)},
    {QColor(0x05, 0x05, 0x20), QColor(0x40, 0x20, 0x60), QColor(0x0a, 0x08, 0x16)},
    {QColor(0x00, 0x08, 0x18), QColor(0x30, 0x60, 0x90), QColor(0x08, 0x10, 0x1a)},
};

}  // namespace

QPixmap MakerPhoto(int index) {
  index = ((index % kMakerPhotoCount) + kMakerPhotoCount) % kMakerPhotoCount;
  const TPhotoLook& look = kLooks[index];
  QPixmap pixmap(kWidth, kHeight);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, look.top);
  sky.setColorAt(1, look.bottom);
  p.fillRect(pixmap.rect(), sky);
  // The same stars every time for one picture.
  QRandomGenerator stars(static_cast<quint32>(1000 + index));
  for (int i = 0; i < 70; ++i) {
    const int x = stars.bounded(kWidth), y = stars.bounded(kHeight * 2 / 3);
    const int b = 150 + stars.bounded(106);
    p.setPen(QColor(b, b, b));
    p.drawPoint(x, y);
    if (i % 9 == 0) p.drawEllipse(QPointF(x, y), 1.0, 1.0);
  }
  // A figure from the shoulders up, a little off centre from picture to picture.
  const double cx = kWidth / 2.0 + (index - 2.5) * 6.0;
  p.setPen(Qt::NoPen);
  p.setBrush(look.figure);
  p.drawEllipse(QPointF(cx, 165), 38, 46);
  QPainterPath shoulders;
  shoulders.moveTo(cx - 100, kHeight);
  shoulders.cubicTo(cx - 95, 225, cx - 40, 215, cx, 215);
  shoulders.cubicTo(cx + 40, 215, cx + 95, 225, cx + 100, kHeight);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  p.setPen(QColor(255, 255, 255, 160));
  QFont font = p.font();
  font.setPointSize(8);
  p.setFont(font);
  p.drawText(QRect(0, kHeight - 20, kWidth - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("%1 / %2").arg(index + 1).arg(kMakerPhotoCount));
  p.end();
  return pixmap;
}

TPhotoImage::TPhotoImage(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("Image1"));
  setToolTip(QStringLiteral("Щелкните по картинке для смены фото"));
  setPixmap(MakerPhoto(m_index));
  setFixedSize(pixmap().size());
  setCursor(Qt::PointingHandCursor);
}

void TPhotoImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  m_index = (m_index + 1) % kMakerPhotoCount;
  setPixmap(MakerPhoto(m_index));
}
