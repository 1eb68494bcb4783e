// One QApplication for the whole test program, created before the first test.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

class TQtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "about_tests";
    static char* argv[] = {name, nullptr};
    FApp = new QApplication(argc, argv);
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
