// Shared pieces of the editor tests: a catalogue file in a temporary folder,
// the user's typing into a field, and the messages the editors show.
#pragma once

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/list_files.h"
#include "common/text_messages.h"
#include "dialogs/modal_driver.h"

inline QByteArray FileBytes(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A list and its file, written as the program would.
struct TCatalogueFixture {
  QTemporaryDir dir;
  QString name;
  TStringList lines;
  int changes = 0;

  TCatalogueFixture(const QString& fileName, const QStringList& initial) {
    name = dir.filePath(fileName);
    lines = initial;
    SaveListFile(lines, name);
  }
  // The list and the file say the same.
  bool InStep() const { return FileBytes(name) == JoinListText(lines, lines.encoding); }
  TStringList Reloaded() const {
    TStringList l;
    LoadListFile(l, name);
    return l;
  }
};

// Text typed by the user (it counts as the user's edit).
inline void Type(QWidget* window, const char* name, const QString& text) {
  auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name));
  edit->setText(text);
  emit edit->textEdited(text);
}
inline void TypeCombo(QWidget* window, const char* name, const QString& text) {
  window->findChild<QComboBox*>(QString::fromLatin1(name))->setEditText(text);
}
inline QString Text(QWidget* window, const char* name) {
  return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// Answers every message box that opens while it lives with `button`
// ("Button1" = OK or "Да", "Button2" = "Нет") and keeps the texts, so that no
// test waits on a dialog nobody closes.
struct TMessageAnswerer {
  QStringList seen;
  QString button = QStringLiteral("Button1");
  QTimer timer;
  TMessageAnswerer() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr || !w->isVisible()) return;
      seen.append(MessageText(w));
      Click(w, button);
    });
    timer.start();
  }
  // The messages since the last call.
  QStringList Take() {
    QStringList out;
    out.swap(seen);
    return out;
  }
};

// Collects the angle readers' messages instead of showing them.
struct TAngleMessages {
  QStringList texts;
  TTextMessageHandler previous;
  TAngleMessages() {
    previous = SetTextMessageHandler(
        [this](TTextMessageKind, const QString&, const QString& text) { texts.append(text); });
  }
  ~TAngleMessages() { SetTextMessageHandler(previous); }
};
