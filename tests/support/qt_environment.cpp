// One QApplication for a whole windowed test program, created before the
// first test and deleted after the last.  Test programs that draw windows
// link the object library nocturnia_test_qt_app instead of a copy of this.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

class TQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "nocturnia_tests";
    static char* argv[] = {name, nullptr};
    FApp = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nocturnia"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nocturnia"));
  }
  void TearDown() override {
    delete FApp;
    FApp = nullptr;
  }

 private:
  QApplication* FApp = nullptr;
};

[[maybe_unused]] ::testing::Environment* const QtEnvironment =
    ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
