#include "calculations/rise_set_report.h"

#include <cmath>

#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "common/text_dates.h"
#include "theories/events/body_daily_events.h"

QString RiseSetHeading(const TRiseSetReportInput& in) {
  const QString duration =
      in.Object.Body == obSun ? QStringLiteral("Долгота дня") : QStringLiteral("Продолжительность");
  const QString date = CenterText(QStringLiteral("Дата"), 0, in.WithWeekday ? 13 : 10);
  if (in.Mode == etmCulmination)
    return date + QStringLiteral("   Восход   В.Кульминация (высота)  Заход    Н.Кульминация ") +
           QStringLiteral("(высота) ") + duration;
  return date + QStringLiteral("   Восход    Максимальная высота    Заход     Минимальная высота  ") +
         QStringLiteral("  ") + duration;
}

QStringList BuildRiseSetReport(const TRiseSetReportInput& in, const TReportSink& sink,
                               std::vector<TRiseSetDay>* days) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  add(LocalTimeLine(in.Input.TimeZone));
  add(ObjectLine(in.Object.DisplayName));
  add(QString());
  add(RiseSetHeading(in));
  add(QString());

  // k: Julian day number of the local date's noon.
  const double first = std::nearbyint(in.Input.StartDate + 0.5);
  const double last = std::nearbyint(in.Input.EndDate + 0.5);
  // A span of centuries asks, after five seconds, whether to go on.
  TLongRunGuard guard(sink, first, last, 1);
  const TDeltaTChoice deltaT{in.AutoDeltaT, in.FixedDeltaT};
  for (double k = first; k <= last; k += 1) {
    const double jd0 = k - 0.5 - in.Input.TimeZone / 24;
    const TDailyEvents e = DailyEventsOfBody(in.Options, in.Object.Body, in.Object.StarDec, in.Object.StarRA,
                                             in.Input.Latitude, in.Input.Longitude, jd0, deltaT);
    if (days) days->push_back({k, e});
    add(JulianDateText(k, QString(), false, in.WithWeekday) + QStringLiteral("  ") + EventCells(in.Mode, 12, e));
    if (!SinkProcessEvents(sink) || guard.AfterStep(add)) break;
  }
  return lines;
}
