#include "common/text_messages.h"

#include <QCoreApplication>
#include <QtDebug>

#include <utility>

namespace {
// Program-wide: the GUI installs it once at start (tests per fixture).
TTextMessageHandler& Handler() {
  static TTextMessageHandler handler;
  return handler;
}
}  // namespace

TTextMessageHandler SetTextMessageHandler(TTextMessageHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void ShowTextMessage(TTextMessageKind kind, const QString& caption, const QString& text) {
  if (const TTextMessageHandler& h = Handler()) {
    h(kind, caption, text);
    return;
  }
  qWarning().noquote() << (caption.isEmpty() ? ApplicationTitle() : caption) << ':' << text;
}

QString ApplicationTitle() { return QCoreApplication::applicationName(); }
