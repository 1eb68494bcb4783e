#include "calculations/report_kinds.h"

#include <array>
#include <cstdlib>

#include "calculations/configurations_report.h"
#include "calculations/coordinates_report.h"
#include "calculations/declination_report.h"
#include "calculations/elongation_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/report_csv.h"
#include "calculations/rise_set_report.h"

namespace {

// A builder's input with the window's common fields.
template <class TInput>
TInput WithCommon(const TReportCommon& c) {
  TInput in;
  in.Input = c.Input;
  in.Options = c.Options;
  in.AutoDeltaT = c.AutoDeltaT;
  in.FixedDeltaT = c.FixedDeltaT;
  in.WithWeekday = c.WithWeekday;
  return in;
}

// A builder that collects its rows for the CSV form.
template <class TRow, class TInput, class TBuilder, class TCsv>
TReportOutput WithRows(const TInput& in, const TReportSink& sink, bool csv, TBuilder build, TCsv toCsv) {
  std::vector<TRow> rows;
  TReportOutput out;
  out.Lines = build(in, sink, &rows);
  if (csv) out.Csv = toCsv(in, rows);
  return out;
}

std::vector<TBody> AllBodies(const TReportChoices&) { return AllReportBodies(); }
std::vector<TBody> ObjectBody(const TReportChoices& ch) { return {ch.Object.Body}; }

TReportTheories AllTheories(const TReportChoices&) { return {}; }
// A body's own theory: the Moon's, or the planets' for the rest.
TReportTheories ObjectTheory(const TReportChoices& ch) {
  return {ch.Object.Body != obMoon, ch.Object.Body == obMoon};
}

TReportOutput Coordinates(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool) {
  auto in = WithCommon<TCoordinatesReportInput>(c);
  in.Mode = ch.Mode;
  return {BuildCoordinatesReport(in, sink), {}};
}

TReportOutput CoordinatesSpan(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool csv) {
  auto in = WithCommon<TCoordinatesSpanInput>(c);
  in.Object = ch.Object;
  in.Res = ch.Coordinates;
  return WithRows<TCoordinatesSpanRow>(
      in, sink, csv, [](auto&&... a) { return BuildCoordinatesSpanReport(a...); }, CoordinatesSpanCsv);
}

TReportOutput RiseSet(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool csv) {
  auto in = WithCommon<TRiseSetReportInput>(c);
  in.Object = ch.Object;
  in.Mode = ch.Mode;
  return WithRows<TRiseSetDay>(
      in, sink, csv, [](auto&&... a) { return BuildRiseSetReport(a...); }, RiseSetCsv);
}

TReportOutput MoonPhases(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool csv) {
  TMoonPhasesReportInput in;
  in.Input = c.Input;
  in.TheoryPlanet = c.Options.TheoryPlanet;
  in.TheoryMoon = c.Options.TheoryMoon;
  in.Phases = ch.Phases;
  in.AutoDeltaT = c.AutoDeltaT;
  in.FixedDeltaT = c.FixedDeltaT;
  in.WithWeekday = c.WithWeekday;
  return WithRows<TMoonPhaseRow>(
      in, sink, csv, [](auto&&... a) { return BuildMoonPhasesReport(a...); }, MoonPhasesCsv);
}

TReportOutput Perihelion(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool csv) {
  auto in = WithCommon<TPerihelionReportInput>(c);
  in.Res = ch.Perihelion;
  return WithRows<TPerihelionRow>(
      in, sink, csv, [](auto&&... a) { return BuildPerihelionReport(a...); }, PerihelionCsv);
}

TReportOutput Declination(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool csv) {
  auto in = WithCommon<TDeclinationReportInput>(c);
  in.Body = ch.Object.Body;
  return WithRows<TDeclinationRow>(
      in, sink, csv, [](auto&&... a) { return BuildDeclinationReport(a...); }, DeclinationCsv);
}

TReportOutput Elongation(const TReportCommon& c, const TReportChoices&, const TReportSink& sink, bool) {
  return {BuildElongationReport(WithCommon<TElongationReportInput>(c), sink), {}};
}

TReportOutput ElongationSpan(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool csv) {
  auto in = WithCommon<TElongationSpanInput>(c);
  in.Res = ch.Elongation;
  return WithRows<TElongationSpanRow>(
      in, sink, csv, [](auto&&... a) { return BuildElongationSpanReport(a...); }, ElongationSpanCsv);
}

TReportOutput Configurations(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool csv) {
  auto in = WithCommon<TConfigurationsReportInput>(c);
  in.Apparent = ch.Apparent;
  return WithRows<TConfigurationRow>(
      in, sink, csv, [](auto&&... a) { return BuildConfigurationsReport(a...); }, ConfigurationsCsv);
}

TReportOutput TheoryComparison(const TReportCommon& c, const TReportChoices& ch, const TReportSink& sink, bool) {
  TTheoryComparisonInput in;
  in.Input = c.Input;
  in.WithWeekday = c.WithWeekday;
  in.ObjectName = ch.ComparisonObject;
  in.Folders = ch.Folders;
  in.SettingsButtonCaption = ch.SettingsButtonCaption;
  TReportOutput out;
  out.Lines = BuildTheoryComparisonReport(in, sink, &out.Found);
  return out;
}

const std::array<TReportKind, 10>& Table() {
  static const std::array<TReportKind, 10> kinds = {{
      {"rise-set", kRiseSetReportTitle, false, true, RiseSetObjectNames, ObjectBody, ObjectTheory, RiseSet},
      {"coordinates", kCoordinatesReportTitle, false, false, nullptr, AllBodies, AllTheories, Coordinates},
      {"coordinates-span", kCoordinatesSpanReportTitle, true, true, CoordinateObjectNames, ObjectBody, ObjectTheory,
       CoordinatesSpan},
      {"moon-phases", kMoonPhasesReportTitle, false, true, nullptr,
       [](const TReportChoices&) { return std::vector<TBody>{obSun, obMoon}; }, AllTheories, MoonPhases},
      {"perihelion", kPerihelionReportTitle, true, true, [](const QStringList&) { return PerihelionObjectNames(); },
       ObjectBody, ObjectTheory, Perihelion},
      {"declination", kDeclinationReportTitle, false, true,
       [](const QStringList&) { return DeclinationObjectNames(); }, ObjectBody, ObjectTheory, Declination},
      {"elongation", kElongationReportTitle, false, false, nullptr, AllBodies, AllTheories, Elongation},
      // The elongation is measured from the Sun.
      {"elongation-span", kElongationSpanReportTitle, false, true,
       [](const QStringList&) { return ElongationObjectNames(); },
       [](const TReportChoices& ch) { return std::vector<TBody>{obSun, ch.Object.Body}; },
       [](const TReportChoices& ch) { return TReportTheories{true, ch.Object.Body == obMoon}; }, ElongationSpan},
      {"configurations", kConfigurationsReportTitle, false, true, nullptr,
       [](const TReportChoices&) {
         return std::vector<TBody>{obSun, obMercury, obVenus, obMars, obJupiter, obSaturn, obUranus, obNeptune, obPluto};
       },
       [](const TReportChoices&) { return TReportTheories{true, false}; }, Configurations},
      {"theory-comparison", kTheoryComparisonTitle, false, false, nullptr, AllBodies, AllTheories, TheoryComparison},
  }};
  return kinds;
}

}  // namespace

std::span<const TReportKind> ReportKinds() { return Table(); }

const TReportKind* FindReportKind(std::string_view key) {
  for (const TReportKind& k : Table())
    if (k.Key == key) return &k;
  return nullptr;
}

const TReportKind& ReportKind(std::string_view key) {
  const TReportKind* k = FindReportKind(key);
  if (k == nullptr) std::abort();
  return *k;
}
