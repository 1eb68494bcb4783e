// Where the number and angle readers send the messages they show the user.
// The readers live below the windows, so the GUI installs a handler at start
// that opens the message box; without one the texts go to qWarning(), so
// library code and tests never open a window.
#pragma once

#include <QString>

#include <functional>

enum class TTextMessageKind {
  Conversion,  // a number could not be read: standard box, error icon, "OK"
  Error,       // an invalid angle text: the program's error dialog (ShowError)
};

// caption: empty means the application title.
using TTextMessageHandler =
    std::function<void(TTextMessageKind kind, const QString& caption, const QString& text)>;

// Installs the handler (an empty one restores qWarning()); returns the
// previous handler so that a caller can put it back.
TTextMessageHandler SetTextMessageHandler(TTextMessageHandler handler);

// Passes one message to the installed handler, or to qWarning().
void ShowTextMessage(TTextMessageKind kind, const QString& caption, const QString& text);

// The application title quoted in messages: QCoreApplication::applicationName().
QString ApplicationTitle();
