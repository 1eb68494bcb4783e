// The about box "О программе" with its photograph window and the
// "QR-код" button that shows the program's contact card.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QPushButton;

struct TAboutBoxTexts {
  QString Title;
  QString Description;  // each of these four may be empty (no row)
  QString Version;
  QString Created;
  QString Changed;
  // The "QR-код" button exists only with a handler; it gets the box.
  std::function<void(QWidget*)> QrHandler;
};

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(const TAboutBoxTexts& texts, QWidget* parent = nullptr);
  QPushButton* okButton() const { return m_ok; }
  QPushButton* photoButton() const { return m_photo; }
  QPushButton* qrButton() const { return m_qr; }  // nullptr without a handler

 private:
  QPushButton* m_ok = nullptr;
  QPushButton* m_photo = nullptr;
  QPushButton* m_qr = nullptr;
};

// A general about box, shown modally.
void ShowAboutBox(const TAboutBoxTexts& texts, QWidget* parent);

// The program's contact card that the "QR-код" button encodes (lines end
// in CR LF).
QString ContactCardText(const QString& applicationTitle);
// The program's own about box texts: its title, creation and change dates
// and the contact card's QR code.
TAboutBoxTexts ProgramAboutTexts();
// The program's about box ("О программе...", F1).
void ShowAboutBox(QWidget* parent);
// The notepad's own about box texts: "Блокнот" with its own version and
// dates, no "QR-код" button.
TAboutBoxTexts NotepadAboutTexts();
