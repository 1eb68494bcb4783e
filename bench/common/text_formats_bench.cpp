// Catalogue loading reads thousands of numbers and the editors' tables
// write thousands of angles: these are the per-item costs.
#include "common/text_formats.h"

#include <benchmark/benchmark.h>

#include <QLocale>

namespace {

void UseComma() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

void BM_ReadReal(benchmark::State& state) {
  UseComma();
  const QString text = QStringLiteral("1.54970123456789");
  for (auto _ : state) benchmark::DoNotOptimize(ReadReal(text));
}
BENCHMARK(BM_ReadReal);

void BM_FloatToText(benchmark::State& state) {
  UseComma();
  double v = 1.5497012345678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FloatToText(v));
    v += 1e-9;
  }
}
BENCHMARK(BM_FloatToText);

void BM_FormatAngle(benchmark::State& state) {
  UseComma();
  const QString units = HourSigns();
  for (auto _ : state) benchmark::DoNotOptimize(FormatAngle(1.5497, false, units, 2, u' ', 1, 12));
}
BENCHMARK(BM_FormatAngle);

void BM_ParseAngle(benchmark::State& state) {
  UseComma();
  const QString text = QStringLiteral("5h55'09,90\"");
  for (auto _ : state) benchmark::DoNotOptimize(ParseAngle(text));
}
BENCHMARK(BM_ParseAngle);

void BM_JulianDateText(benchmark::State& state) {
  UseComma();
  for (auto _ : state) benchmark::DoNotOptimize(JulianDateText(2451545.25, QString(), true, true));
}
BENCHMARK(BM_JulianDateText);

}  // namespace
