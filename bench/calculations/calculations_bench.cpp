// The reports that search day by day or phase by phase, with the
// Montenbruck–Pfleger theories: a year of the Moon's rising and setting,
// the configurations of Mercury .. Pluto over a year and ten years of the
// Moon's perigees and apogees must each take well under a second.
#include <benchmark/benchmark.h>

#include <numbers>

#include "calculations/configurations_report.h"
#include "calculations/coordinates_span_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/perihelion_report.h"
#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

TCalcInput Moscow(double startDate, double endDate) {
  TCalcInput in;
  in.Longitude = (37 + 37.0 / 60) * kDeg;
  in.Latitude = 55.75 * kDeg;
  in.TimeZone = 3;
  in.StartDate = startDate;
  in.EndDate = endDate;
  in.StartJD = startDate - 0.125;
  in.EndJD = endDate - 0.125;
  return in;
}

void RiseSetYear(benchmark::State& state, TBody body) {
  TRiseSetReportInput in;
  in.Input = Moscow(2460676.5, 2460676.5 + 364);  // 2025
  ResolveReportObject(QString::fromStdString(BodyName(body)), {}, in.Object);
  for (auto _ : state) benchmark::DoNotOptimize(BuildRiseSetReport(in));
}

void BM_RiseSetReportMoonYear(benchmark::State& state) { RiseSetYear(state, obMoon); }
void BM_RiseSetReportSunYear(benchmark::State& state) { RiseSetYear(state, obSun); }
void BM_RiseSetReportMarsYear(benchmark::State& state) { RiseSetYear(state, obMars); }

void BM_MoonPhaseReportCentury(benchmark::State& state) {
  TMoonPhasesReportInput in;
  in.Input = Moscow(2451544.5, 2451544.5 + 36524);  // 2000..2099
  for (auto _ : state) benchmark::DoNotOptimize(BuildMoonPhasesReport(in));
}

void BM_CoordinatesSpanReportMoonYearDaily(benchmark::State& state) {
  TCoordinatesSpanInput in;
  in.Input = Moscow(2460676.5, 2460676.5 + 364);
  in.AutoDeltaT = false;
  in.FixedDeltaT = 69;
  ResolveReportObject(QStringLiteral("Луна"), {}, in.Object);
  in.Res = DefaultResult17();
  in.Res.Hor.phi = in.Res.Hor.theta = true;
  for (auto _ : state) benchmark::DoNotOptimize(BuildCoordinatesSpanReport(in));
}

void BM_ConfigurationsReportYear(benchmark::State& state) {
  TConfigurationsReportInput in;
  in.Input = Moscow(2460676.5, 2460676.5 + 364);  // 2025
  in.AutoDeltaT = false;
  in.FixedDeltaT = 69;
  for (auto _ : state) benchmark::DoNotOptimize(BuildConfigurationsReport(in));
}

void BM_PerihelionReportMoonTenYears(benchmark::State& state) {
  TPerihelionReportInput in;
  in.Input = Moscow(2460676.5, 2460676.5 + 3652);  // 2025..2034
  in.AutoDeltaT = false;
  in.FixedDeltaT = 69;
  in.Res.Name = QStringLiteral("Луна");
  for (auto _ : state) benchmark::DoNotOptimize(BuildPerihelionReport(in));
}

BENCHMARK(BM_RiseSetReportMoonYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiseSetReportSunYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiseSetReportMarsYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonPhaseReportCentury)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoordinatesSpanReportMoonYearDaily)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigurationsReportYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerihelionReportMoonTenYears)->Unit(benchmark::kMillisecond);

}  // namespace
