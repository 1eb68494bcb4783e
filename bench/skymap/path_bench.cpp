// The path of the Moon over one year (hourly samples, 8 785 of them) on the
// map at 1920 x 1080: computing it, and redrawing the map with it drawn
// once it is computed (markers only, and both layers anew).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <numbers>

#include "common/list_files.h"
#include "core/sidereal_time.h"
#include "skymap/sky_map.h"
#include "skymap/sky_path.h"
#include "skymap/skymap_state.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void SetUpMap() {
  static bool loaded = false;
  if (!loaded) {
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
  }
  GeoSch = std::numbers::pi / 4;
  GeoDolg = std::numbers::pi / 6;
  UTC = 3;
  CurrentJD = 2460676.5;
  CoordinateSystem = 1;
  Zoom = 1;
  CenterX = kW / 2;
  CenterY = kH / 2;
  BaseRadius = std::min(CenterX, CenterY);
  ViewA[1] = LocalSiderealTurns(GeoDolg, CurrentJD) * 360;
  ViewB[1] = 0;
  HoverNames.Resize(kW, kH);
  BackgroundKey = StarsKey = -1;
  DrawEpoch = 0;
}

TPathRequest MoonYear() {
  TPathInput in;
  in.firstText = QStringLiteral("01.01.2025");
  in.lastText = QStringLiteral("01.01.2026");
  in.bodyName = QStringLiteral("Луна");
  in.dates = true;
  return ReadPathInput(in, UTC);
}

void BM_ComputeMoonYearPath(benchmark::State& state) {
  SetUpMap();
  const TPathRequest r = MoonYear();
  TSkyPath path;
  for (auto _ : state) {
    path.Set(r, UTC);
    path.Compute(AstroTr, GeoSch, GeoDolg, {});
  }
  state.counters["samples"] = static_cast<double>(path.Samples().size());
}
BENCHMARK(BM_ComputeMoonYearPath)->Unit(benchmark::kMillisecond);

struct TScreen {
  TSkyMap sky;
  QImage shown;
  TScreen() {
    sky.SetPictureSize(QSize(kW, kH));
    sky.SetMapGeometry(kW, kH, true, false);
    sky.OnFinished = [this] { shown = sky.Picture(); };
    sky.SledVis = [](QImage& picture, const TMapFrame& f, unsigned char e) {
      return SledVis(MapPath(), picture, f, e);
    };
  }
};

// A redraw as dragging the map gives: a new view each time, so both layers
// and the path's projection are made anew.
void BM_RedrawWithMoonYearPathNewView(benchmark::State& state) {
  SetUpMap();
  MapPath().Set(MoonYear(), UTC);
  TrailOn = true;
  TScreen screen;
  screen.sky.Sphere();
  for (auto _ : state) {
    ViewA[1] += 0.1;
    screen.sky.Sphere();
  }
  TrailOn = false;
}
BENCHMARK(BM_RedrawWithMoonYearPathNewView)->Unit(benchmark::kMillisecond);

// A redraw with an unchanged view (a redraw of the markers, as the
// animation in the equatorial map gives): the path is drawn from its cached
// projected points.
void BM_RedrawWithMoonYearPathSameView(benchmark::State& state) {
  SetUpMap();
  MapPath().Set(MoonYear(), UTC);
  TrailOn = true;
  TScreen screen;
  screen.sky.Sphere();
  for (auto _ : state) screen.sky.Sphere();
  TrailOn = false;
}
BENCHMARK(BM_RedrawWithMoonYearPathSameView)->Unit(benchmark::kMillisecond);

// The horizontal map: the sky turns with every moment, so the path's
// horizon coordinates are made anew at each redraw.
void BM_RedrawWithMoonYearPathHorizontal(benchmark::State& state) {
  SetUpMap();
  CoordinateSystem = 2;
  ViewA[2] = 0;
  ViewB[2] = 20;
  MapPath().Set(MoonYear(), UTC);
  TrailOn = true;
  TScreen screen;
  screen.sky.Sphere();
  for (auto _ : state) {
    CurrentJD += 1.0 / 24;
    BackgroundKey = StarsKey = -1;
    screen.sky.Sphere();
  }
  TrailOn = false;
}
BENCHMARK(BM_RedrawWithMoonYearPathHorizontal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
