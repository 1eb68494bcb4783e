// A window that shows a generated HTML page (the program's help texts).
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

#include "dialogs/form_n.h"

class QTextBrowser;

// True for the links a page may hand to the system: http, https, mailto, and
// file links to documents (never to programs or launchers).
bool IsSafeExternalLink(const QUrl& url);

// The page window: half the work area wide, the full work area high, with only
// a close box.  Its view "WebBrowser1" fills it.  A link to an anchor of the
// page scrolls there; a safe external link goes to OpenExternal (the system
// browser by default); anything else is ignored.
class THtmlPageForm : public TFormN {
 public:
  THtmlPageForm(const QString& caption, const QString& html, QWidget* parent = nullptr);

  QTextBrowser* WebBrowser1 = nullptr;
  std::function<void(const QUrl&)> OpenExternal;

 private:
  void FollowLink(const QUrl& url);
};

// Shows the page modally; returns when the window is closed.
void ShowHtmlPage(const QString& caption, const QString& html);
