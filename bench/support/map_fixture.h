// The map the benchmarks draw: 1920 x 1080 with the shipped catalogues, as a
// freshly opened main window shows it, and the screen that keeps its
// finished picture.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <algorithm>
#include <numbers>

#include "common/list_files.h"
#include "core/sidereal_time.h"
#include "skymap/sky_map.h"
#include "skymap/sky_path.h"
#include "skymap/skymap_state.h"

namespace bench_map {

inline constexpr int kW = 1920, kH = 1080;

// The stars, constellations and Delta T table of data/, and the map's
// colours; read once.
inline void LoadShippedCatalogues() {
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

// The state of a freshly opened map of the system (0..2) at the moment jd
// and the zoom, for a site at 45° N, 30° E, zone +3.
inline void SetUpView(int system, double jd = 2460000.25, double zoom = 3) {
  LoadShippedCatalogues();
  GeoSch = std::numbers::pi / 4;
  GeoDolg = std::numbers::pi / 6;
  UTC = 3;
  CurrentJD = jd;
  CoordinateSystem = system;
  Zoom = zoom;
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

// The screen keeps the finished picture as the main window does; with
// withPath it draws the map's path as the main window does.
struct TScreen {
  TSkyMap sky;
  QImage shown;
  explicit TScreen(bool withPath = false) {
    sky.SetPictureSize(QSize(kW, kH));
    sky.SetMapGeometry(kW, kH, true, false);
    sky.OnFinished = [this] { shown = sky.Picture(); };
    if (withPath)
      sky.SledVis = [](QImage& picture, const TMapFrame& f, unsigned char e) {
        return SledVis(MapPath(), picture, f, e);
      };
  }
};

// The benchmarks' main: the map's texts need the font database, which needs
// an application object, here an offscreen one.
inline int RunBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_map
