#include "about/photo_window.h"

#include "about/maker_photos.h"

TFormPhoto::TFormPhoto(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormPhoto"));
  setWindowTitle(QStringLiteral("Мое фото!"));
  m_image = new TPhotoImage(this);
  m_image->move(0, 0);
  setFixedSize(m_image->size());
}

void ShowPhotoWindow(QWidget* parent) {
  TFormPhoto form(parent);
  form.exec();
}
