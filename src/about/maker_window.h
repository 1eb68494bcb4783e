// The maker's window: the photographs on the left and a short biography
// with the contact details on the right.
#pragma once

#include <QDialog>

class TPhotoImage;
class QTextBrowser;

class TFormMaker : public QDialog {
 public:
  explicit TFormMaker(QWidget* parent = nullptr);
  TPhotoImage* image() const { return m_image; }
  QTextBrowser* page() const { return m_page; }

 private:
  TPhotoImage* m_image = nullptr;
  QTextBrowser* m_page = nullptr;
};

// The biography page the window shows.
QString MakerPageHtml();

// Opens the window (modeless, deleted when closed; one at a time) and
// returns it.
TFormMaker* ShowMakerWindow();
