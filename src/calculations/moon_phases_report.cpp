#include "calculations/moon_phases_report.h"

#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "common/text_numbers.h"
#include "core/delta_t.h"
#include "theories/events/moon_phase_search.h"
#include "theories/events/syzygy_geometry.h"

QString PhaseName(int phase) {
  switch (phase) {
    case 0: return QStringLiteral("Новолуние");
    case 1: return QStringLiteral("Первая четверть");
    case 2: return QStringLiteral("Полнолуние");
    default: return QStringLiteral("Последняя четверть");
  }
}

QString EclipseText(const QString& label) {
  if (label == QStringLiteral("ЧСЗ")) return QStringLiteral("Частное солнечное");
  if (label == QStringLiteral("ЦСЗ")) return QStringLiteral("Центральное солнечное");
  if (label == QStringLiteral("П/тЛЗ")) return QStringLiteral("Полутеневое лунное");
  if (label == QStringLiteral("ЧЛЗ")) return QStringLiteral("Частное лунное");
  if (label == QStringLiteral("ПЛЗ")) return QStringLiteral("Полное лунное");
  return label;
}

QStringList BuildMoonPhasesReport(const TMoonPhasesReportInput& in, const TReportSink& sink,
                                  std::vector<TMoonPhaseRow>* rows) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  if ((in.Phases & 15u) == 0) {
    add(QStringLiteral("Не выбраны фазы Луны!"));
    return lines;
  }
  const TCalcInput& c = in.Input;
  add(LocalTimeLine(c.TimeZone));
  add(QString());
  add(QStringLiteral("    Фазы Луны       ") +
      CenterText(QStringLiteral("Дата и время"), 0, DateTimeColumnWidth(in.WithWeekday)) +
      QStringLiteral("        Затмения"));
  add(QString());

  // The window in local time; one second more so that a phase at the end
  // time itself is kept.
  const double from = c.StartDate + c.StartTime;
  const double to = c.EndDate + c.EndTime + 1.0 / 86400.0;
  int phase = 0;
  double guess = c.StartDate - 35;
  // One step per phase, a quarter of the synodic month apart.
  TLongRunGuard guard(sink, guess, c.EndDate, 29.530588853 / 4);
  const TDeltaTChoice deltaT{in.AutoDeltaT, in.FixedDeltaT};
  do {
    const TMoonPhase found = FindMoonPhase(in.TheoryPlanet, in.TheoryMoon, phase, guess, deltaT);
    const double local = found.Jd + c.TimeZone / 24;
    guess = local;
    if (local >= from && local <= to && (in.Phases & (1u << phase)) != 0) {
      QString line = PadRight(PhaseName(phase), 20, u' ') + ReportDateTimeText(local, true, in.WithWeekday);
      // The kind comes from the shadow geometry at the phase, not from the
      // Moon's latitude alone; the phase moment is UT, the theories run on
      // dynamical time.
      const std::string_view eclipse = EclipseKindAt(in.TheoryMoon, phase, found.Jd + deltaT.At(found.Jd) / 86400.0);
      const QString eclipseText =
          eclipse.empty() ? QString()
                          : EclipseText(QString::fromUtf8(eclipse.data(), static_cast<qsizetype>(eclipse.size())));
      if (!eclipseText.isEmpty()) line += QStringLiteral("  ") + eclipseText;
      if (rows) rows->push_back({phase, local, eclipseText});
      add(line);
    }
    phase = NextPhase(phase);
    if (!SinkProcessEvents(sink) || guard.AfterStep(add)) break;
  } while (c.EndDate >= guess);
  return lines;
}
