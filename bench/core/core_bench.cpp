// Costs of the per-moment and per-star routines of the astronomical core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "core/horizon.h"
#include "core/nutation.h"
#include "core/precession.h"
#include "core/sidereal_time.h"
#include "core/topocentric.h"

namespace {

void BM_PrecessionAndNutation(benchmark::State& state) {
  double t = 0.1234;
  for (auto _ : state) {
    const TMatrix3 m = MatMul(NutationMatrix(t), PrecessionMatrixEqu(0.0, t));
    benchmark::DoNotOptimize(m);
    t += 1e-9;
  }
}
BENCHMARK(BM_PrecessionAndNutation);

void BM_PrecessVector(benchmark::State& state) {
  const TVector3 v = VecFromCartesian(0.3, -0.8, 0.2);
  double jd = 2433282.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PrecessVector(v, psEquatorial, 2451545.0, jd));
    jd += 1e-6;
  }
}
BENCHMARK(BM_PrecessVector);

void BM_GreenwichSiderealTime(benchmark::State& state) {
  double mjd = 51544.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GreenwichSiderealTime(mjd));
    mjd += 1e-5;
  }
}
BENCHMARK(BM_GreenwichSiderealTime);

void BM_EquToHorizon(benchmark::State& state) {
  double tau = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EquToHorizon(0.3, tau, 0.97));
    tau += 1e-4;
  }
}
BENCHMARK(BM_EquToHorizon);

// One star of the map: the conversion the sky map runs per drawn point.
void BM_MapHorizontal(benchmark::State& state) {
  double ra = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MapHorizontal(ra, 0.4, true, 0.97, 0.65, 2460000.25));
    ra += 1e-4;
  }
}
BENCHMARK(BM_MapHorizontal);

void BM_Topocentric(benchmark::State& state) {
  const TVector3 moon = VecFromCartesian(300000.0, 200000.0, 50000.0);
  double mjd = 60000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Topocentric(moon, 0.97, 0.65, mjd));
    mjd += 1e-5;
  }
}
BENCHMARK(BM_Topocentric);

// A table of about the real size: one row per year from 1620 on.
void LoadTable() {
  std::vector<std::string> lines;
  for (int y = 1620; y <= 2025; ++y) {
    const double t = (y - 1820) / 100.0;
    const std::string sec = std::to_string(-20.0 + 32.0 * t * t);
    lines.push_back(std::to_string(y) + ".0 " + sec.substr(0, 8));
  }
  SetDeltaTLines(std::move(lines));
  SetDeltaTPolinomDegree(2);
}

void BM_DeltaTAtInsideTable(benchmark::State& state) {
  LoadTable();
  double jd = JulianDayFromLocal(0.0, TLocalDateTime{1900, 1, 1, 0, 0, 0, 0});
  for (auto _ : state) {
    benchmark::DoNotOptimize(DeltaTAt(jd));
    jd += 0.37;
  }
}
BENCHMARK(BM_DeltaTAtInsideTable);

void BM_DeltaTAtBeyondTable(benchmark::State& state) {
  LoadTable();
  double jd = JulianDayFromLocal(0.0, TLocalDateTime{2100, 1, 1, 0, 0, 0, 0});
  for (auto _ : state) {
    benchmark::DoNotOptimize(DeltaTAt(jd));
    jd += 0.37;
  }
}
BENCHMARK(BM_DeltaTAtBeyondTable);

void BM_CalendarRoundTrip(benchmark::State& state) {
  double mjd = 51544.5;
  for (auto _ : state) {
    const TCalendarTime c = CalendarFromMjd(mjd);
    benchmark::DoNotOptimize(MjdFromCalendarHours(c.Year, c.Month, c.Day, c.Hour));
    mjd += 0.731;
  }
}
BENCHMARK(BM_CalendarRoundTrip);

}  // namespace
