#include "dialogs/html_page.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>

#include <algorithm>

bool IsSafeExternalLink(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
  if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
  if (scheme != QLatin1String("file")) return false;
  // A page must not start programs: opening a program, a script or a desktop
  // launcher through the desktop would run it.
  const QFileInfo info(url.toLocalFile());
  if (!info.exists()) return false;
  if (info.isDir()) return true;
  if (info.isExecutable()) return false;
  static const QStringList launchers{
      QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd"),
      QStringLiteral("msi"), QStringLiteral("lnk"), QStringLiteral("scr"), QStringLiteral("pif"),
      QStringLiteral("vbs"), QStringLiteral("js"),  QStringLiteral("jse"), QStringLiteral("wsf"),
      QStringLiteral("ps1"), QStringLiteral("sh"),  QStringLiteral("desktop"), QStringLiteral("jar"),
      QStringLiteral("app"), QStringLiteral("appimage"), QStringLiteral("run"), QStringLiteral("reg")};
  return !launchers.contains(info.suffix().toLower());
}

THtmlPageForm::THtmlPageForm(const QString& caption, const QString& html, QWidget* parent)
    : TFormN(caption, parent), OpenExternal([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  setObjectName(QStringLiteral("HtmlPage"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // The frame's title bar must stay on the screen too.
  const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  SetClientSize(area.width() / 2, std::max(100, area.height() - titleBar));

  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1->setGeometry(0, 0, width(), height());
  // Links are followed here, not by the view, so that no link can load or run
  // anything the page did not mean to show.
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->setOpenExternalLinks(false);
  WebBrowser1->clear();
  WebBrowser1->setHtml(html);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
}

void THtmlPageForm::FollowLink(const QUrl& url) {
  if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
    WebBrowser1->scrollToAnchor(url.fragment());
    return;
  }
  if (IsSafeExternalLink(url) && OpenExternal) OpenExternal(url);
}

void ShowHtmlPage(const QString& caption, const QString& html) {
  THtmlPageForm form(caption, html);
  form.ShowModalCentred();
}
