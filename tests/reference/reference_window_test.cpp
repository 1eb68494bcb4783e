// The window "Справочная информация об объектах солнечной системы": its
// controls, previous / next / show, and "Скачать фото" driven through its
// question and messages against a loopback server.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "dialogs/form_n.h"
#include "reference/reference_pages.h"
#include "reference/reference_window.h"
#include "tests/dialogs/modal_driver.h"
#include "tests/network/loopback_http_server.h"
#include "tests/reference/test_pictures.h"

namespace {

using namespace Qt::StringLiterals;

QString Title(const QString& name) { return u"<h1 style=\"text-align: center; color: red;\">"_s + name + u"</h1>"_s; }

// A window whose program folder is a fresh folder and whose web folder is the
// loopback server's.
struct TFixture {
  QTemporaryDir dir, shipped;
  std::unique_ptr<TForm23> w;
  QList<QUrl> opened;
  explicit TFixture(const QString& webFolder = u"https://own.example/my_program/nocturnia"_s) {
    w = std::make_unique<TForm23>();
    w->ProgramFolderPath = dir.path();
    // No shipped photographs unless a test puts some there.
    w->ShippedFolderPath = shipped.path();
    w->ProgramWebFolderAddress = webFolder;
    w->EncyclopediaBase = u"https://ru.wikipedia.org/wiki/"_s;
    w->StallTimeoutMs = 500;
    w->OpenExternal = [this](const QUrl& url) { opened << url; };
    w->ShowPage();
    w->show();
  }
  QString PhotoFolder() const { return dir.filePath(u"foto_planet"_s); }
};

TEST(Form23, ControlsAndTheEarthAtStart) {
  TFixture f;
  TForm23& w = *f.w;
  EXPECT_EQ(w.windowTitle(), u"Справочная информация об объектах солнечной системы"_s);
  EXPECT_EQ(w.size(), QSize(762, 576));
  EXPECT_EQ(w.SpeedButton1->geometry(), QRect(8, 8, 33, 25));
  EXPECT_EQ(w.ComboBox1->x(), 47);
  EXPECT_EQ(w.ComboBox1->width(), 145);
  EXPECT_EQ(w.ComboBox1->maxVisibleItems(), 20);
  EXPECT_EQ(w.SpeedButton2->pos(), QPoint(198, 8));
  EXPECT_EQ(w.Button1->pos(), QPoint(237, 8));
  // At its place and at least as wide as designed; wider when the font needs
  // it for the text.
  EXPECT_EQ(w.Button2->pos(), QPoint(276, 8));
  EXPECT_EQ(w.Button2->height(), 25);
  EXPECT_GE(w.Button2->width(), 93);
  EXPECT_EQ(w.Button2->text(), u"Скачать фото"_s);
  EXPECT_EQ(w.WebBrowser1->geometry(), QRect(8, 39, 746, 529));
  QStringList items;
  for (int i = 0; i < w.ComboBox1->count(); ++i) items << w.ComboBox1->itemText(i);
  EXPECT_EQ(items, (QStringList{u"Солнце"_s, u"Луна"_s, u"Меркурий"_s, u"Венера"_s, u"Земля"_s, u"Марс"_s,
                                u"Юпитер"_s, u"Сатурн"_s, u"Уран"_s, u"Нептун"_s, u"Плутон"_s}));
  EXPECT_EQ(w.ComboBox1->currentIndex(), 4);
  EXPECT_EQ(w.ShownBody(), 4);
  EXPECT_TRUE(w.PageHtml().startsWith(Title(u"Земля"_s)));
  EXPECT_TRUE(w.PageHtml().contains(u"https://ru.wikipedia.org/wiki/Земля"_s));
  // No photograph in the fresh folder: no picture, and the download offered.
  EXPECT_FALSE(w.PageHtml().contains(u"<img"_s));
  EXPECT_TRUE(w.Button2->isVisible());
  EXPECT_EQ(w.PageHtml(), ReferencePageHtml(ReferenceTable(), 4, QString(), u"https://ru.wikipedia.org/wiki/Земля"_s));
}

TEST(Form23, PreviousAndNextStopAtTheEnds) {
  TFixture f;
  TForm23& w = *f.w;
  const char* const names[] = {"Солнце", "Луна", "Меркурий", "Венера", "Земля", "Марс",
                               "Юпитер", "Сатурн", "Уран", "Нептун", "Плутон"};
  // From the Earth down to the Sun and one click beyond, then up to Pluto and
  // one click beyond.
  struct TStep {
    QPushButton* button;
    int expected;
  };
  QList<TStep> steps;
  for (int e : {3, 2, 1, 0, 0}) steps.append({w.SpeedButton1, e});
  for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}) steps.append({w.SpeedButton2, e});
  for (const TStep& s : steps) {
    s.button->click();
    EXPECT_EQ(w.ComboBox1->currentIndex(), s.expected);
    EXPECT_EQ(w.ShownBody(), s.expected);
    EXPECT_TRUE(w.PageHtml().startsWith(Title(QString::fromUtf8(names[s.expected])))) << s.expected;
  }
  // The Uranus article is the planet's.
  w.SpeedButton1->click();
  w.SpeedButton1->click();
  EXPECT_TRUE(w.PageHtml().contains(u"https://ru.wikipedia.org/wiki/Уран_(планета)"_s));

  // The show button shows whatever the list has chosen.
  w.ComboBox1->setCurrentIndex(1);
  EXPECT_EQ(w.ShownBody(), 8);
  w.Button1->click();
  EXPECT_EQ(w.ShownBody(), 1);
  EXPECT_TRUE(w.PageHtml().startsWith(Title(u"Луна"_s)));
}

TEST(Form23, PhotographShownWhenItIsThere) {
  TFixture f;
  TForm23& w = *f.w;
  const QString path = ReferencePhotoPath(f.dir.path(), 5);
  WriteBytes(path, TestJpeg(120, 100, 7));
  w.SpeedButton2->click();  // Mars
  EXPECT_TRUE(w.PageHtml().contains(u"<img src=\""_s + path.toHtmlEscaped() + u"\" style=\"width: 600px;\">"_s));
  EXPECT_FALSE(w.Button2->isVisible());
  // A file that is no picture is not shown, and the download is offered to mend it.
  WriteBytes(path, "<html>not a picture</html>");
  w.Button1->click();
  EXPECT_FALSE(w.PageHtml().contains(u"<img"_s));
  EXPECT_TRUE(w.Button2->isVisible());
}

// The photographs are read where they are shipped; one of the program folder
// (downloaded by the user) is shown instead when it is a picture.
TEST(Form23, ShippedPhotographShownWithoutACopy) {
  TFixture f;
  TForm23& w = *f.w;
  const QString shipped = ReferencePhotoPath(f.shipped.path(), 5);
  WriteBytes(shipped, TestJpeg(120, 100, 7));
  w.SpeedButton2->click();  // Mars
  EXPECT_TRUE(w.PageHtml().contains(u"<img src=\""_s + shipped.toHtmlEscaped() + u"\""_s)) << w.PageHtml().toStdString();
  EXPECT_FALSE(w.Button2->isVisible());
  EXPECT_FALSE(QFile::exists(f.PhotoFolder()));

  const QString own = ReferencePhotoPath(f.dir.path(), 5);
  WriteBytes(own, TestJpeg(80, 60, 3));
  w.Button1->click();
  EXPECT_TRUE(w.PageHtml().contains(u"<img src=\""_s + own.toHtmlEscaped() + u"\""_s));
  // A broken own copy falls back to the shipped picture.
  WriteBytes(own, "<html>not a picture</html>");
  w.Button1->click();
  EXPECT_TRUE(w.PageHtml().contains(u"<img src=\""_s + shipped.toHtmlEscaped() + u"\""_s));
  EXPECT_FALSE(w.Button2->isVisible());
  // A broken shipped picture is no picture either.
  WriteBytes(shipped, "broken");
  w.Button1->click();
  EXPECT_FALSE(w.PageHtml().contains(u"<img"_s));
  EXPECT_TRUE(w.Button2->isVisible());
}

// The offered address is the program's web folder; "OK" fetches it and the
// page shows the picture.
TEST(Form23, DownloadOfTheOfferedPhotograph) {
  TLoopbackHttpServer server;
  const QByteArray picture = TestJpeg(400, 300, 8);
  server.SetFile(u"/my_program/nocturnia/foto_planet/Earth.jpg"_s, picture);
  TFixture f(server.Root() + u"/my_program/nocturnia"_s);
  TForm23& w = *f.w;
  QString prompt, offered, caption;
  WhenModal([&](QWidget* input) {
    caption = input->windowTitle();
    if (auto* label = input->findChild<QLabel*>(u"Form1Label1"_s)) prompt = label->text();
    if (auto* field = input->findChild<QLineEdit*>(u"Form1MaskEdit1"_s)) offered = field->text();
    Click(input, u"OKButton"_s);
  });
  w.Button2->click();
  EXPECT_EQ(caption, u"Скачать фото"_s);
  EXPECT_EQ(prompt, DisplayText(PhotoAddressPrompt(4)));
  EXPECT_EQ(offered, server.Root() + u"/my_program/nocturnia/foto_planet/Earth.jpg"_s);
  EXPECT_EQ(server.Requests(), QStringList{u"/my_program/nocturnia/foto_planet/Earth.jpg"_s});
  const QString path = ReferencePhotoPath(f.dir.path(), 4);
  EXPECT_EQ(ReadBytes(path), picture);
  EXPECT_EQ(FolderEntries(f.PhotoFolder()), QStringList{u"Earth.jpg"_s});
  EXPECT_TRUE(w.PageHtml().contains(u"<img src=\""_s + path.toHtmlEscaped()));
  EXPECT_FALSE(w.Button2->isVisible());
}

// A 404, a web page and a cut body: the message with the address, no file,
// and the download still on offer.
TEST(Form23, FailedDownloadsShowTheMessageAndLeaveNoFile) {
  TLoopbackHttpServer server;
  const QByteArray good = TestJpeg(500, 400, 9);
  TLoopbackRoute notFound;
  notFound.Status = 404;
  notFound.Body = "<html>Not Found</html>";
  TLoopbackRoute page;
  page.Body = "<!DOCTYPE html><html><body>Фото</body></html>";
  TLoopbackRoute cut;
  cut.Body = good.left(good.size() / 2);
  cut.AnnouncedLength = good.size();
  server.SetRoute(u"/404.jpg"_s, notFound);
  server.SetRoute(u"/page.jpg"_s, page);
  server.SetRoute(u"/cut.jpg"_s, cut);
  TFixture f(server.Root() + u"/my_program/nocturnia"_s);
  TForm23& w = *f.w;
  for (const QString& file : {u"/404.jpg"_s, u"/page.jpg"_s, u"/cut.jpg"_s}) {
    const QString address = server.Root() + file;
    QString message;
    WhenModal([&](QWidget* input) {
      if (auto* field = input->findChild<QLineEdit*>(u"Form1MaskEdit1"_s)) field->setText(address);
      Click(input, u"OKButton"_s);
      AcceptNextMessage(&message, input);
    });
    w.Button2->click();
    EXPECT_EQ(message, DisplayText(PhotoDownloadFailedText(address))) << file.toStdString();
    EXPECT_TRUE(FolderEntries(f.PhotoFolder()).isEmpty()) << file.toStdString();
    EXPECT_TRUE(w.Button2->isVisible());
    EXPECT_TRUE(w.Button2->isEnabled());
    EXPECT_FALSE(w.PageHtml().contains(u"<img"_s));
  }
  // The network layer may ask again for a body that broke off.
  const QStringList requests = server.Requests();
  EXPECT_EQ(QSet<QString>(requests.begin(), requests.end()), (QSet<QString>{u"/404.jpg"_s, u"/page.jpg"_s, u"/cut.jpg"_s}));
}

// "Отмена" in the question: the way to put a photograph in by hand.
TEST(Form23, CancelTellsWhereToPutThePhotograph) {
  TFixture f;
  TForm23& w = *f.w;
  w.SpeedButton1->click();  // Venus
  QString message;
  WhenModal([&](QWidget* input) {
    Click(input, u"CancelButton"_s);
    AcceptNextMessage(&message, input);
  });
  w.Button2->click();
  EXPECT_EQ(message, DisplayText(PhotoManualInstallText(3, ReferencePhotoPath(f.dir.path(), 3))));
  EXPECT_FALSE(QDir(f.PhotoFolder()).exists());
}

// The source link goes to the system's browser; nothing else does.
TEST(Form23, OnlyWebLinksLeaveThePage) {
  TFixture f;
  TForm23& w = *f.w;
  emit w.WebBrowser1->anchorClicked(QUrl(u"https://ru.wikipedia.org/wiki/Земля"_s));
  emit w.WebBrowser1->anchorClicked(QUrl(u"file:///bin/sh"_s));
  emit w.WebBrowser1->anchorClicked(QUrl(u"javascript:alert(1)"_s));
  EXPECT_EQ(f.opened, QList<QUrl>{QUrl(u"https://ru.wikipedia.org/wiki/Земля"_s)});
}

}  // namespace
