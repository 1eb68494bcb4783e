// The map at 1920 x 1080, zoom 3, with the shipped catalogues: a full
// redraw of both layers, a redraw with unchanged keys (markers only) and a
// full redraw of the horizontal map (every star through the horizon).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <numbers>

#include "common/list_files.h"
#include "core/sidereal_time.h"
#include "skymap/sky_map.h"
#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void LoadShippedCatalogues() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const QString data = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/");
  LoadListFile(StarLines, data + QStringLiteral("Звезды.txt"));
  LoadListFile(ConstellationLines, data + QStringLiteral("Созвездия.txt"));
  LoadListFile(DeltaTLines, data + QStringLiteral("DeltaT.dat"));
  MethodZw = 1;
  ParseStarTable(StarLines, StarTable, MethodZw);
  SetDeltaTLinesFromList(DeltaTLines);
  clSetka = 64;
  clZwezda = 16777215;
  clGranZw = 255;
  clLineZw = 16711680;
  clNameZw = 32768;
  clSoln = 65535;
  clLuna = 12632256;
  for (int i = 1; i <= 9; ++i) clPl[i] = 8454143;
}

// The state of a freshly opened map of the given system.
void SetUpView(int system) {
  LoadShippedCatalogues();
  GeoSch = std::numbers::pi / 4;
  GeoDolg = std::numbers::pi / 6;
  UTC = 3;
  CurrentJD = 2460000.25;
  CoordinateSystem = system;
  Zoom = 3;
  CenterX = kW / 2;
  CenterY = kH / 2;
  BaseRadius = std::min(CenterX, CenterY);
  ViewA[1] = LocalSiderealTurns(GeoDolg, CurrentJD) * 360;
  ViewB[1] = GeoSch / std::numbers::pi * 45;
  ViewA[2] = 0;
  ViewB[2] = 20;
  RefractionOn = system == 2;
  HoverNames.Resize(kW, kH);
  BackgroundKey = StarsKey = -1;
  DrawEpoch = 0;
}

struct TScreen {
  TSkyMap sky;
  QImage shown;
  TScreen() {
    sky.SetPictureSize(QSize(kW, kH));
    sky.SetMapGeometry(kW, kH, true, false);
    // The screen keeps the finished picture as the main window does.
    sky.OnFinished = [this] { shown = sky.Picture(); };
  }
};

void BM_FullRedrawEquatorial(benchmark::State& state) {
  SetUpView(1);
  TScreen screen;
  for (auto _ : state) {
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
  state.counters["stars"] = static_cast<double>(StarTable.size());
}
BENCHMARK(BM_FullRedrawEquatorial)->Unit(benchmark::kMillisecond);

void BM_MarkersOnlyEquatorial(benchmark::State& state) {
  SetUpView(1);
  TScreen screen;
  screen.sky.Sphere();
  for (auto _ : state) {
    CurrentJD += 1.0 / 24;  // a time step: the layers stay, the bodies move
    screen.sky.Sphere();
  }
}
BENCHMARK(BM_MarkersOnlyEquatorial)->Unit(benchmark::kMillisecond);

// A jump of the moment by a year on the equatorial map: the stars move
// (precession), so both layers are drawn with the star table carried anew.
void BM_NewYearEquatorial(benchmark::State& state) {
  SetUpView(1);
  TScreen screen;
  screen.sky.Sphere();
  for (auto _ : state) {
    CurrentJD += 365.25;
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
}
BENCHMARK(BM_NewYearEquatorial)->Unit(benchmark::kMillisecond);

void BM_FullRedrawHorizontal(benchmark::State& state) {
  SetUpView(2);
  TScreen screen;
  for (auto _ : state) {
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
}
BENCHMARK(BM_FullRedrawHorizontal)->Unit(benchmark::kMillisecond);

// The projection of one point, for scale.
void BM_ProjectSphere(benchmark::State& state) {
  const TSphereView view(123.4, 11.25, 0, 1620, kW, kH);
  double lambda = 0;
  for (auto _ : state) {
    lambda += 0.37;
    if (lambda > 360) lambda -= 360;
    benchmark::DoNotOptimize(view.Project(lambda, 23.5, true));
  }
}
BENCHMARK(BM_ProjectSphere);

}  // namespace

int main(int argc, char** argv) {
  // Texts need the font database, which needs an application object.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
