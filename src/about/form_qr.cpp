#include "about/form_qr.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "dialogs/message_dialog.h"

QImage QrPicture(const std::vector<std::vector<int>>& modules) {
  const int side = static_cast<int>(modules.size());
  const int size = kQrModulePixels * (side + 2 * kQrQuietModules);
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int r = 0; r < side; ++r) {
    const int y0 = kQrModulePixels * (r + kQrQuietModules);
    for (int c = 0; c < side; ++c) {
      if (modules[r][c] == 0) continue;
      const int x0 = kQrModulePixels * (c + kQrQuietModules);
      for (int y = y0; y < y0 + kQrModulePixels; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x < x0 + kQrModulePixels; ++x) line[x] = qRgb(0, 0, 0);
      }
    }
  }
  return image;
}

TFormQR::TFormQR(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_code(QrEncode(text.toStdString(), QrByteFormUtf8, 0, 1, TQrLevel::L, kQrAutoMask)) {
  setObjectName(QStringLiteral("FormQR"));
  setWindowTitle(QStringLiteral("QR-код"));
  setAutoFillBackground(true);  // the one-pixel margin is the window's background
  if (!m_code.Ok()) return;
  auto* image = new QLabel(this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setToolTip(QStringLiteral("Щелкните по картинке для закрытия QR-кода"));
  image->setPixmap(QPixmap::fromImage(QrPicture(m_code.Modules)));
  image->setAttribute(Qt::WA_TransparentForMouseEvents);  // the click goes to the window
  setToolTip(image->toolTip());
  image->move(1, 1);
  image->resize(image->pixmap().size());
  setFixedSize(image->width() + 2, image->height() + 2);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void TFormQR::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) close();
}

TFormQR* ShowFormQR(const QString& text, QWidget* parent) {
  auto* form = new TFormQR(text, parent);
  if (!form->code().Ok()) {
    delete form;
    ShowError(QString(), QStringLiteral("Текст слишком длинный для QR-кода!"));
    return nullptr;
  }
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowModality(Qt::ApplicationModal);
  form->show();
  return form;
}
