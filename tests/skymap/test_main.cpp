// Window tests need one application object for the whole program; the windows
// draw offscreen.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nocturnia"));
  QApplication::setApplicationDisplayName(QStringLiteral("Nocturnia"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
