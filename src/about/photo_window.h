// The about box's photograph window "Мое фото!".
#pragma once

#include <QDialog>

class TPhotoImage;

class TFormPhoto : public QDialog {
 public:
  explicit TFormPhoto(QWidget* parent = nullptr);
  TPhotoImage* image() const { return m_image; }

 private:
  TPhotoImage* m_image = nullptr;
};

// Shows the window modally.
void ShowPhotoWindow(QWidget* parent);
