// LoadTheories: the settings files, the loaders, the texts and percentages
// on both progress targets, and the guard flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "theories/service/load_theories.h"
#include "theories/service/service_hooks.h"
#include "theories/service/theory_slots.h"
#include "theories/theory_errors.h"

namespace {

struct TShown {
  std::vector<std::string> splash1, splash2, panel9, panel10;
  std::vector<int> bar;
  int events = 0;
};
TShown g_shown;

std::string g_folder;
bool g_inMemory = false;
int g_loads = 0;
bool g_flagDuringLoad = false;
bool g_failLoad = false;

void FakeLoadAll(TProgressCallback progress) {
  ++g_loads;
  g_flagDuringLoad = LoadingTheories;
  progress(0.5);
  if (LoadCancelled) return;  // as the real loaders: cleared, not in memory
  if (g_failLoad) {
    ErrorText = "Отсутствует файл:\r\nVSOP87A.ear";
    AskQuitOnError();
    return;
  }
  g_inMemory = true;
  progress(1.0);
}

class LoadTheoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = TheorySlots;
    TheorySlots.Vsop87.Loader = {"VSOP87", &g_folder, &g_inMemory, FakeLoadAll};
    dir_ = std::filesystem::temp_directory_path() /
           ("nocturnia-load-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    g_shown = TShown{};
    g_folder.clear();
    g_inMemory = false;
    g_loads = 0;
    g_failLoad = false;
    ErrorText.clear();
    TServiceHooks h;
    h.ProgramFolder = dir_.string();
    h.SplashLabel = [](int label, const std::string& t) { (label == 1 ? g_shown.splash1 : g_shown.splash2).push_back(t); };
    h.SplashProgress = [](int p) { g_shown.bar.push_back(p); };
    h.StatusPanel = [](int panel, const std::string& t) {
      if (panel == 9) g_shown.panel9.push_back(t);
      if (panel == 10) g_shown.panel10.push_back(t);
    };
    h.ProcessEvents = [] { ++g_shown.events; };
    SetServiceHooks(h);
    LoadedTheories = TAstroTr{};
    LoadedTheories.TheoryPlanet = tpVSOP87;
  }
  void TearDown() override {
    TheorySlots = saved_;
    SetServiceHooks(TServiceHooks{});
    ProgressTarget = 0;
    LoadedTheories = TAstroTr{};
    ErrorText.clear();
    std::filesystem::remove_all(dir_);
  }
  void WriteIni(const std::string& text) {
    std::ofstream((dir_ / "VSOP87.ini").string(), std::ios::binary) << text;
  }
  TTheorySlots saved_;
  std::filesystem::path dir_;
};

TEST_F(LoadTheoriesTest, SplashShowsTheTheoryAndPercentages) {
  WriteIni("/data/vsop87\r\n1\r\n");
  ProgressTarget = 0;
  LoadTheories();
  EXPECT_EQ(g_loads, 1);
  EXPECT_TRUE(g_flagDuringLoad);
  EXPECT_FALSE(LoadingTheories);
  EXPECT_EQ(g_folder, "/data/vsop87");
  ASSERT_EQ(g_shown.splash1.size(), 1u);
  EXPECT_EQ(g_shown.splash1[0], "Загрузка теории \"VSOP87\"...");
  EXPECT_EQ(g_shown.splash2, (std::vector<std::string>{"50.00%", "100.00%"}));
  EXPECT_EQ(g_shown.bar, (std::vector<int>{50, 100, 100}));
  EXPECT_EQ(g_shown.events, 2);
  EXPECT_TRUE(g_shown.panel9.empty());
}

TEST_F(LoadTheoriesTest, StatusBarShowsProgressAndIsClearedAtTheEnd) {
  WriteIni("/data/vsop87\r\n1\r\n");
  ProgressTarget = 1;
  LoadTheories();
  EXPECT_EQ(g_shown.panel9, (std::vector<std::string>{"Загрузка теории \"VSOP87\"...", ""}));
  EXPECT_EQ(g_shown.panel10, (std::vector<std::string>{"50.00%", "100.00%", "100.00%"}));
  EXPECT_TRUE(g_shown.splash1.empty());
}

TEST_F(LoadTheoriesTest, TwoTheoriesShareThePercentage) {
  WriteIni("/data/vsop87\r\n1\r\n");
  std::string elpFolder;
  bool elpInMemory = false;
  TheorySlots.Elp82b.Loader = {"ELP82B", &elpFolder, &elpInMemory, [](TProgressCallback p) { p(0.5); }};
  std::ofstream((dir_ / "ELP82B.ini").string(), std::ios::binary) << "/data/elp\r\n1\r\n";
  LoadedTheories.TheoryMoon = tmELP82B;
  TServiceHooks h = ServiceHooks();
  h.DecimalSeparator = ',';
  SetServiceHooks(h);
  LoadTheories();
  EXPECT_EQ(elpFolder, "/data/elp");
  EXPECT_EQ(g_shown.splash2, (std::vector<std::string>{"25,00%", "50,00%", "75,00%"}));
}

TEST_F(LoadTheoriesTest, TheoryAlreadyInMemoryIsNotLoadedAgain) {
  WriteIni("/data/vsop87\r\n1\r\n");
  g_inMemory = true;
  LoadTheories();
  EXPECT_EQ(g_loads, 0);
  EXPECT_EQ(g_folder, "/data/vsop87");
}

TEST_F(LoadTheoriesTest, SlowModeAndMissingSettingsLoadNothing) {
  WriteIni("/data/slow\r\n0\r\n");
  LoadTheories();
  EXPECT_EQ(g_loads, 0);
  EXPECT_EQ(g_folder, "/data/slow");
  EXPECT_TRUE(g_shown.splash2.empty());
  EXPECT_EQ(g_shown.bar, (std::vector<int>{100}));

  std::filesystem::remove(dir_ / "VSOP87.ini");
  g_folder = "untouched";
  g_shown = TShown{};
  LoadTheories();
  EXPECT_EQ(g_folder, "untouched");
  EXPECT_TRUE(g_shown.splash1.empty());
}

TEST_F(LoadTheoriesTest, AKeptErrorStopsTheLoading) {
  WriteIni("/data/vsop87\r\n1\r\n");
  std::string elpFolder;
  bool elpInMemory = false;
  TheorySlots.Elp82b.Loader = {"ELP82B", &elpFolder, &elpInMemory, nullptr};
  std::ofstream((dir_ / "ELP82B.ini").string(), std::ios::binary) << "/data/elp\r\n1\r\n";
  LoadedTheories.TheoryMoon = tmELP82B;
  g_failLoad = true;
  LoadTheories();
  EXPECT_FALSE(ErrorText.empty());
  EXPECT_TRUE(elpFolder.empty());
  EXPECT_FALSE(LoadingTheories);
}

TEST_F(LoadTheoriesTest, SeriesNeedNoLoading) {
  LoadedTheories.TheoryPlanet = tpMP;
  LoadTheories();
  EXPECT_EQ(g_loads, 0);
  EXPECT_TRUE(g_shown.splash1.empty());
  EXPECT_TRUE(g_shown.splash2.empty());
  EXPECT_EQ(g_shown.bar, (std::vector<int>{100}));
}

TEST_F(LoadTheoriesTest, CancelStopsTheLoadingAndTheOptionsFallBackToTheSeries) {
  WriteIni("/data/vsop87\r\n1\r\n");
  std::string elpFolder;
  bool elpInMemory = false;
  static int elpLoads;
  elpLoads = 0;
  TheorySlots.Elp82b.Loader = {"ELP82B", &elpFolder, &elpInMemory, [](TProgressCallback) { ++elpLoads; }};
  std::ofstream((dir_ / "ELP82B.ini").string(), std::ios::binary) << "/data/elp\r\n1\r\n";
  LoadedTheories.TheoryMoon = tmELP82B;
  ProgressTarget = 1;
  // Escape pressed while the planets' theory loads: the window events let
  // through at the first progress step set the flag.
  TServiceHooks h = ServiceHooks();
  h.ProcessEvents = [] { LoadCancelled = true; };
  SetServiceHooks(h);
  LoadTheories();
  EXPECT_TRUE(LoadingWasCancelled());
  EXPECT_FALSE(LoadCancelled);  // cleared for the computations that follow
  EXPECT_FALSE(LoadingTheories);
  EXPECT_FALSE(g_inMemory);
  EXPECT_EQ(elpLoads, 0);  // the Moon's theory after it is not loaded either
  EXPECT_EQ(g_shown.panel9.back(), "");

  // Options naming the cancelled theories take the series; others keep theirs.
  TAstroTr same = LoadedTheories;
  EXPECT_TRUE(UseSeriesAfterCancelledLoading(same));
  EXPECT_EQ(same.TheoryPlanet, tpMP);
  EXPECT_EQ(same.TheoryMoon, tmMP);
  TAstroTr other = LoadedTheories;
  other.TheoryPlanet = tpVSOP2013;
  other.TheoryMoon = tmMP;
  EXPECT_FALSE(UseSeriesAfterCancelledLoading(other));
  EXPECT_EQ(other.TheoryPlanet, tpVSOP2013);

  // The next loading, not cancelled, loads both and forgets the cancel.
  h.ProcessEvents = [] {};
  SetServiceHooks(h);
  LoadTheories();
  EXPECT_FALSE(LoadingWasCancelled());
  EXPECT_TRUE(g_inMemory);
  EXPECT_EQ(elpLoads, 1);
  TAstroTr again = LoadedTheories;
  EXPECT_FALSE(UseSeriesAfterCancelledLoading(again));
}

}  // namespace
