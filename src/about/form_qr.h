// The window that shows a text as a QR code: a borderless square picture
// that closes when clicked.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

#include "qr/qr_encode.h"

// Pixels per module and the light border around the code, in modules (the
// standard's quiet zone, without which readers may not find the code).
inline constexpr int kQrModulePixels = 5;
inline constexpr int kQrQuietModules = 4;

// The picture of a matrix (Modules[row][column]): the quiet zone, then
// module (row r, column c) as the 5 × 5 square whose top left corner is
// x = 5·(c + 4), y = 5·(r + 4); dark black, light white.  The window puts it
// one pixel in from its edges.
QImage QrPicture(const std::vector<std::vector<int>>& modules);

class TFormQR : public QWidget {
 public:
  // Encodes text in UTF-8 at level L from version 1 with the best mask.
  explicit TFormQR(const QString& text, QWidget* parent = nullptr);
  const TQrCode& code() const { return m_code; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TQrCode m_code;
};

// Shows the code of text over the program's windows (application-modal,
// deleted when closed) and returns it; a text too long for any version
// shows an error message instead and returns nullptr.
TFormQR* ShowFormQR(const QString& text, QWidget* parent);
