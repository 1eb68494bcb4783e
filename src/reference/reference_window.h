// TForm23 "Справочная информация об объектах солнечной системы": the page of
// one body at a time, chosen from a list or stepped through, with the
// download of a missing photograph.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QPushButton;
class QTextBrowser;
class QUrl;

class TForm23 : public QDialog {
 public:
  explicit TForm23(QWidget* parent = nullptr);

  void SpeedButton1Click();  // previous body
  void SpeedButton2Click();  // next body
  void Button1Click();       // show the chosen body's page
  void Button2Click();       // "Скачать фото"

  // Builds the page of the chosen body and loads it into the view.
  void ShowPage();
  // The page text last loaded into the view.
  const QString& PageHtml() const { return m_pageHtml; }
  // The index of the body whose page is shown (0 the Sun .. 10 Pluto).
  int ShownBody() const { return m_shownBody; }

  // Where the photographs are and where they are offered from; the defaults
  // are the program folder, the program's web folder and the per-user
  // encyclopedia address.  Tests point them elsewhere.
  QString ProgramFolderPath;
  // The folder of the shipped photographs (its sub-folder "foto_planet"),
  // shown when the program folder has no photograph of its own; empty when
  // none is shipped.
  QString ShippedFolderPath;
  QString ProgramWebFolderAddress;
  QString EncyclopediaBase;
  int StallTimeoutMs = 30000;
  // Opens a link of the page (the system's browser by default).
  std::function<void(const QUrl&)> OpenExternal;

  QPushButton* SpeedButton1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QTextBrowser* WebBrowser1 = nullptr;

 private:
  int ChosenBody() const;
  QString PhotoPath(int body) const;
  // The photograph shown: the program folder's own (downloaded) one if it is
  // a complete picture, else the shipped one if that is; empty otherwise.
  QString ShownPhotoPath(int body) const;
  void FollowLink(const QUrl& url);

  QString m_pageHtml;
  int m_shownBody = -1;
};

// Shows the window modally, opened at the Earth's page.
void ShowReferenceWindow(QWidget* parent);
