#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "dialogs/html_page.h"
#include "modal_driver.h"

namespace {

TEST(IsSafeExternalLink, OnlyWebMailAndDocuments) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString page = dir.filePath(QStringLiteral("Справка.html"));
  const QString script = dir.filePath(QStringLiteral("run.sh"));
  const QString launcher = dir.filePath(QStringLiteral("start.desktop"));
  const QString program = dir.filePath(QStringLiteral("tool"));
  for (const QString& name : {page, script, launcher, program}) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  const struct {
    QUrl Url;
    bool Safe;
  } cases[] = {
      {QUrl(QStringLiteral("https://ru.wikipedia.org/wiki/Луна")), true},
      {QUrl(QStringLiteral("http://example.org/data/")), true},
      {QUrl(QStringLiteral("mailto:someone@example.org")), true},
      {QUrl::fromLocalFile(page), true},
      {QUrl::fromLocalFile(dir.path()), true},
      {QUrl::fromLocalFile(script), false},
      {QUrl::fromLocalFile(launcher), false},
      {QUrl::fromLocalFile(program), false},
      {QUrl::fromLocalFile(dir.filePath(QStringLiteral("нет такого.html"))), false},
      {QUrl(QStringLiteral("javascript:alert(1)")), false},
      {QUrl(QStringLiteral("ftp://example.org/x")), false},
      {QUrl(QStringLiteral("http://")), false},
      {QUrl(QStringLiteral("mailto:")), false},
      {QUrl(QStringLiteral("#section")), false},
      {QUrl(QStringLiteral("page.html")), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeExternalLink(c.Url), c.Safe) << c.Url.toString().toStdString();
}

TEST(THtmlPageForm, ShowsThePageAndPassesOnlySafeLinksOut) {
  THtmlPageForm form(QStringLiteral("Справка"),
                     QStringLiteral("<h1>Луна</h1><p><a href=\"https://example.org/moon\">статья</a></p>"));
  ASSERT_NE(form.WebBrowser1, nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Справка"));
  EXPECT_TRUE(form.WebBrowser1->toPlainText().contains(QStringLiteral("Луна")));
  EXPECT_EQ(form.WebBrowser1->geometry(), QRect(QPoint(0, 0), form.size()));
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(form.width(), area.width() / 2);
  EXPECT_LE(form.height(), area.height());
  EXPECT_GT(form.height(), area.height() / 2);

  QList<QUrl> opened;
  form.OpenExternal = [&](const QUrl& url) { opened << url; };
  for (const char* link : {"https://example.org/moon", "javascript:alert(1)", "#top", "file:///bin/sh"})
    emit form.WebBrowser1->anchorClicked(QUrl(QString::fromUtf8(link)));
  EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/moon"))});
  // the view itself never navigates away from the page it was given
  EXPECT_TRUE(form.WebBrowser1->toPlainText().contains(QStringLiteral("Луна")));
}

TEST(ShowHtmlPage, ModalUntilClosed) {
  QString title, text;
  WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    text = w->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"))->toPlainText();
    w->close();
  });
  ShowHtmlPage(QString(), QStringLiteral("<p>Помощь по теориям</p>"));
  EXPECT_EQ(title, QStringLiteral("Nocturnia"));
  EXPECT_EQ(text, QStringLiteral("Помощь по теориям"));
}

}  // namespace
