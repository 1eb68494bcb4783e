// The main window on a screen with framed windows, and the picture of every
// window --show names, taken by the same routine the program uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "main_window_fixture.h"
#include "common/program_files.h"
#include "skymap/main_window.h"
#include "skymap/show_targets.h"
#include "skymap/skymap_state.h"

namespace {

class DesktopWindow : public TMainWindowTest {};

// The number of different colours of a picture, up to a limit.
int Colours(const QImage& image, int limit) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      seen.insert(image.pixel(x, y));
      if (seen.size() >= limit) return limit;
    }
  return static_cast<int>(seen.size());
}

}  // namespace

TEST_F(DesktopWindow, TheFrameOfTheMainWindowLiesInTheWorkArea) {
  const QRect work = m_form->screen()->availableGeometry();
  const QRect frame = m_form->frameGeometry();
  const QRect client = m_form->geometry();
  // The screen frames its windows, so the client area alone is smaller.
  ASSERT_NE(frame, client);
  EXPECT_TRUE(work.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                    << frame.height();
  EXPECT_EQ(frame.topLeft(), work.topLeft());
  EXPECT_EQ(frame.size(), work.size());
}

TEST_F(DesktopWindow, TheCalculationsWindowAsTallAsTheWorkAreaKeepsItsFrameInIt) {
  QRect work, frame, client;
  QTimer::singleShot(500, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    work = w->screen()->availableGeometry();
    frame = w->frameGeometry();
    client = w->geometry();
    w->close();
  });
  m_form->action(QStringLiteral("N17"))->trigger();
  ASSERT_FALSE(frame.isNull());
  ASSERT_NE(frame, client);
  EXPECT_TRUE(work.contains(frame)) << frame.y() << ' ' << frame.height();
  EXPECT_EQ(frame.top(), work.top());
  EXPECT_EQ(frame.height(), work.height());
}

TEST_F(DesktopWindow, EveryShowNameGivesAPictureOfItsOwnWindow) {
  QSet<QString> names;
  for (const TShowTarget& t : ShowTargets()) {
    SCOPED_TRACE(t.name);
    EXPECT_FALSE(names.contains(QLatin1String(t.name)));
    names.insert(QLatin1String(t.name));
    const QString file = m_folder.filePath(QLatin1String(t.name) + QStringLiteral(".png"));
    EXPECT_EQ(ShowTarget(*m_form, t, file), 0);
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    // The window itself: smaller than the main window, and drawn (more than
    // one colour).
    EXPECT_GE(shot.width(), 100);
    EXPECT_GE(shot.height(), 60);
    EXPECT_TRUE(shot.width() < m_form->width() || shot.height() < m_form->height());
    EXPECT_GT(Colours(shot, 3), 2);
    // Nothing is left open over the map.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  for (const char* name : {"calculations", "date-picker", "scale", "find-object", "find-constellation",
                           "exact-coordinates", "sources", "coordinate-options", "moon-phases", "pause", "logo"})
    EXPECT_TRUE(FindShowTarget(QLatin1String(name))) << name;
  EXPECT_EQ(FindShowTarget(QStringLiteral("help")), nullptr);
}
