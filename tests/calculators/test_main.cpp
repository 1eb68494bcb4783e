// The window tests need one application object for the whole program; the
// windows draw offscreen.  The reports are compared in the Russian locale
// the program is written for (decimal comma, Russian weekday names).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nocturnia"));
  QApplication::setApplicationDisplayName(QStringLiteral("Nocturnia"));
  // Per-user values (the dialogs' last choices) go to a test location.
  QStandardPaths::setTestModeEnabled(true);
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
