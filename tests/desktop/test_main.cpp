// One application object for the whole test program, offscreen, on a screen
// whose work area leaves out a panel at the top and whose windows get a
// frame, as under a window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "skymap/program_entry.h"

int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  {
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
      f.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
  "screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1600, "height": 900,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
#ifdef NOCTURNIA_TEST_SCALE_FACTOR
  // The same tests with every window drawn at this scale (200 %).
  qputenv("QT_SCALE_FACTOR", NOCTURNIA_TEST_SCALE_FACTOR);
#endif
  QApplication app(argc, argv);
  SetUpApplicationNames();
  QStandardPaths::setTestModeEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
