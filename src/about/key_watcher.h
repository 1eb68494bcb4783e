// The hidden key sequence that opens the maker's window.
//
// The watcher is an event filter on the application, so it sees only the
// keys the window system delivers to this program's own windows — never
// what is typed into other programs.  It counts each key once, where it
// reaches one of our top-level windows.
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class TKeyWatcher : public QObject {
 public:
  // sequence: Qt key codes (letters and digits; a keypad digit counts as
  // the digit).  The first key must come with Shift held, each further key
  // within timeoutMs of the last accepted one; a key out of order is
  // ignored, a pause longer than timeoutMs forgets the sequence.  nowMs
  // gives the time (a monotonic clock unless a test gives its own).
  TKeyWatcher(QList<int> sequence, std::function<void()> onComplete, QObject* parent = nullptr,
              std::function<qint64()> nowMs = {}, qint64 timeoutMs = 5000);

  // One key press as the filter takes it; exposed for tests.
  void KeyPressed(int key, Qt::KeyboardModifiers modifiers);
  // Keys accepted so far (0: no sequence started).
  int Progress() const { return m_next; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<int> m_sequence;
  std::function<void()> m_onComplete;
  std::function<qint64()> m_now;
  qint64 m_timeoutMs;
  int m_next = 0;
  qint64 m_lastAccepted = 0;
};

// The program's sequence (Shift+N, then "OCTURNIA" and "202316").
QList<int> MakerKeySequence();

// Installs the program's watcher on the application; it opens the maker's
// window.  Returns it (owned by the application).
TKeyWatcher* InstallMakerKeyWatcher();
