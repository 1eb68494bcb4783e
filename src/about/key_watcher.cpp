#include "about/key_watcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <memory>

#include "about/maker_window.h"

TKeyWatcher::TKeyWatcher(QList<int> sequence, std::function<void()> onComplete, QObject* parent,
                         std::function<qint64()> nowMs, qint64 timeoutMs)
    : QObject(parent),
      m_sequence(std::move(sequence)),
      m_onComplete(std::move(onComplete)),
      m_now(std::move(nowMs)),
      m_timeoutMs(timeoutMs) {
  if (!m_now) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    m_now = [clock] { return clock->elapsed(); };
  }
}

void TKeyWatcher::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  if (m_sequence.isEmpty()) return;
  const qint64 now = m_now();
  if (m_next > 0 && now - m_lastAccepted > m_timeoutMs) m_next = 0;
  if (m_next == 0) {
    if (key == m_sequence[0] && (modifiers & Qt::ShiftModifier)) {
      m_next = 1;
      m_lastAccepted = now;
    }
  } else if (key == m_sequence[m_next]) {
    ++m_next;
    m_lastAccepted = now;
  }
  if (m_next == m_sequence.size()) {
    m_next = 0;
    if (m_onComplete) m_onComplete();
  }
}

bool TKeyWatcher::eventFilter(QObject* watched, QEvent* event) {
  // A key press reaches the top-level window first and is then passed on
  // to the focused widget (and maybe its parents); taking it only at the
  // window counts every key exactly once.
  if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!key->isAutoRepeat()) KeyPressed(key->key(), key->modifiers());
  }
  return QObject::eventFilter(watched, event);
}

QList<int> MakerKeySequence() {
  return {Qt::Key_N, Qt::Key_O, Qt::Key_C, Qt::Key_T, Qt::Key_U, Qt::Key_R, Qt::Key_N, Qt::Key_I,
          Qt::Key_A, Qt::Key_2, Qt::Key_0, Qt::Key_2, Qt::Key_3, Qt::Key_1, Qt::Key_6};
}

TKeyWatcher* InstallMakerKeyWatcher() {
  auto* watcher = new TKeyWatcher(MakerKeySequence(), [] { ShowMakerWindow(); }, QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watcher);
  return watcher;
}
