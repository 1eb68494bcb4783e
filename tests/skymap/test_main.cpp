// Window tests need one application object for the whole program; the windows
// draw offscreen on a screen of a fixed size, so that the map has the same
// size on every machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  {
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
      f.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,
  "screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1600, "height": 900,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nocturnia"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
