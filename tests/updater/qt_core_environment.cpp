// One QCoreApplication for the whole test program: the downloads run a local
// event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

class TQtCoreEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "updater_tests";
    static char* argv[] = {name, nullptr};
    FApp = new QCoreApplication(argc, argv);
  }
  void TearDown() override {
    delete FApp;
    FApp = nullptr;
  }

 private:
  QCoreApplication* FApp = nullptr;
};

[[maybe_unused]] ::testing::Environment* const QtCoreEnvironment =
    ::testing::AddGlobalTestEnvironment(new TQtCoreEnvironment);

}  // namespace
