// Drives modal dialogs from a test: an action is run on the next modal window
// that opens, from inside that window's own modal loop.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Runs action(window) once a visible modal window other than `previous` is
// active.  Gives up after timeoutMs (the test then fails on its own checks,
// and the window is closed so that the test program does not hang).
inline void WhenModal(std::function<void(QWidget*)> action, QWidget* previous = nullptr, int timeoutMs = 10000) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, clock, action, previous, timeoutMs] {
    QWidget* w = QApplication::activeModalWidget();
    const bool ready = w != nullptr && w != previous && w->isVisible();
    if (!ready && clock->elapsed() < timeoutMs) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (ready)
      action(w);
    else if (w != nullptr)
      w->close();
  });
  timer->start();
}

inline QPushButton* Button(QWidget* window, const QString& name) { return window->findChild<QPushButton*>(name); }

inline void Click(QWidget* window, const QString& name) {
  QPushButton* button = Button(window, name);
  if (button != nullptr) button->click();
}

// Text of a QMessageBox or of the program's message dialog.
inline QString MessageText(QWidget* window) {
  if (auto* box = qobject_cast<QMessageBox*>(window)) return box->text();
  if (auto* label = window->findChild<QLabel*>(QStringLiteral("Label1"))) return label->text();
  return QString();
}

// Confirms the next message box (standard or the program's own) and stores its
// text in *text.
inline void AcceptNextMessage(QString* text, QWidget* previous) {
  WhenModal(
      [text](QWidget* w) {
        *text = MessageText(w);
        if (auto* box = qobject_cast<QMessageBox*>(w))
          box->button(QMessageBox::Ok)->click();
        else
          Click(w, QStringLiteral("Button1"));
      },
      previous);
}

// Types text into a widget key by key (QTest's typing knows only ASCII).
inline void TypeText(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}
