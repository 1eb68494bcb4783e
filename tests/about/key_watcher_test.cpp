// The hidden key sequence: its rules on a clock of the test's own, and that
// it takes keys only as they reach this program's own windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include "about/key_watcher.h"
#include "about/maker_photos.h"
#include "about/maker_window.h"

namespace {

struct TPress {
  int key;
  Qt::KeyboardModifiers modifiers;
  qint64 atMs;
};

// Sequence Shift+A, B, 1, 2 with a 5 s pause limit.
const QList<int> kSequence = {Qt::Key_A, Qt::Key_B, Qt::Key_1, Qt::Key_2};

int Completions(const std::vector<TPress>& presses) {
  qint64 now = 0;
  int done = 0;
  TKeyWatcher watcher(kSequence, [&done] { ++done; }, nullptr, [&now] { return now; });
  for (const TPress& p : presses) {
    now = p.atMs;
    watcher.KeyPressed(p.key, p.modifiers);
  }
  return done;
}

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

}  // namespace

TEST(KeyWatcher, SequenceRules) {
  struct TCase {
    const char* name;
    std::vector<TPress> presses;
    int completions;
  };
  const TCase cases[] = {
      {"in order, first with Shift", {{Qt::Key_A, kShift, 0}, {Qt::Key_B, kNone, 100}, {Qt::Key_1, kNone, 200},
                                      {Qt::Key_2, kNone, 300}}, 1},
      {"first key without Shift", {{Qt::Key_A, kNone, 0}, {Qt::Key_B, kNone, 100}, {Qt::Key_1, kNone, 200},
                                   {Qt::Key_2, kNone, 300}}, 0},
      {"keys out of order are ignored", {{Qt::Key_A, kShift, 0}, {Qt::Key_X, kNone, 50}, {Qt::Key_B, kNone, 100},
                                         {Qt::Key_2, kNone, 150}, {Qt::Key_1, kNone, 200}, {Qt::Key_2, kNone, 300}}, 1},
      {"keypad digits count", {{Qt::Key_A, kShift, 0}, {Qt::Key_B, kNone, 100}, {Qt::Key_1, kKeypad, 200},
                               {Qt::Key_2, kKeypad, 300}}, 1},
      {"exactly five seconds apart", {{Qt::Key_A, kShift, 0}, {Qt::Key_B, kNone, 5000}, {Qt::Key_1, kNone, 10000},
                                      {Qt::Key_2, kNone, 15000}}, 1},
      {"a longer pause forgets", {{Qt::Key_A, kShift, 0}, {Qt::Key_B, kNone, 100}, {Qt::Key_1, kNone, 5101},
                                  {Qt::Key_2, kNone, 5200}}, 0},
      {"an ignored key does not extend the time", {{Qt::Key_A, kShift, 0}, {Qt::Key_X, kNone, 4000},
                                                   {Qt::Key_B, kNone, 5001}, {Qt::Key_1, kNone, 5100},
                                                   {Qt::Key_2, kNone, 5200}}, 0},
      {"after forgetting, a new start works", {{Qt::Key_A, kShift, 0}, {Qt::Key_A, kShift, 9000},
                                               {Qt::Key_B, kNone, 9100}, {Qt::Key_1, kNone, 9200},
                                               {Qt::Key_2, kNone, 9300}}, 1},
      {"twice in a row", {{Qt::Key_A, kShift, 0}, {Qt::Key_B, kNone, 1}, {Qt::Key_1, kNone, 2}, {Qt::Key_2, kNone, 3},
                          {Qt::Key_A, kShift, 4}, {Qt::Key_B, kNone, 5}, {Qt::Key_1, kNone, 6}, {Qt::Key_2, kNone, 7}}, 2},
  };
  for (const TCase& c : cases) EXPECT_EQ(Completions(c.presses), c.completions) << c.name;
}

TEST(KeyWatcher, TheProgramSequenceIsFifteenLettersAndDigits) {
  const QList<int> s = MakerKeySequence();
  EXPECT_EQ(s.size(), 15);
  for (int key : s)
    EXPECT_TRUE((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) << key;
}

TEST(KeyWatcher, SeesKeysTypedIntoOurWindowsOnceEach) {
  int done = 0;
  auto* watcher = new TKeyWatcher(kSequence, [&done] { ++done; }, qApp);
  qApp->installEventFilter(watcher);

  QLineEdit edit;
  edit.show();
  edit.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  QWindow* window = edit.windowHandle();
  ASSERT_NE(window, nullptr);
  // Through the window system, as a user types: the press reaches the
  // window and then the line edit, but is counted once.
  QTest::keyClick(window, Qt::Key_A, Qt::ShiftModifier);
  EXPECT_EQ(watcher->Progress(), 1);
  QTest::keyClick(window, Qt::Key_B);
  EXPECT_EQ(watcher->Progress(), 2);
  EXPECT_EQ(edit.text().toLower(), QStringLiteral("ab")) << "the keys still reach the line edit";
  QTest::keyClick(window, Qt::Key_1);
  QTest::keyClick(window, Qt::Key_2);
  EXPECT_EQ(done, 1);

  // A key event that is not delivered to one of our windows is not taken,
  // whatever object it is sent to.
  QObject stranger;
  QKeyEvent shiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  QApplication::sendEvent(&stranger, &shiftA);
  EXPECT_EQ(watcher->Progress(), 0);

  qApp->removeEventFilter(watcher);
  delete watcher;
  QTest::keyClick(window, Qt::Key_A, Qt::ShiftModifier);  // nothing left to see it
  EXPECT_EQ(done, 1);
}

TEST(MakerWindow, PhotoBesideTheBiography) {
  TFormMaker* form = ShowMakerWindow();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ShowMakerWindow(), form) << "one window at a time";
  EXPECT_EQ(form->page()->width(), 500);
  EXPECT_EQ(form->page()->height(), form->image()->height());
  EXPECT_EQ(form->page()->x(), form->image()->width());
  EXPECT_EQ(form->width(), form->image()->width() + 500);
  EXPECT_TRUE(form->page()->toPlainText().contains(QStringLiteral("Контакты")));
  EXPECT_EQ(form->image()->photoIndex(), kMakerPhotoCount - 1);
  form->close();
}
