#include "calculations/elongation_span_report.h"

#include <algorithm>

#include "calculations/elongation_geometry.h"
#include "calculations/elongation_report.h"
#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "common/text_numbers.h"

namespace {

constexpr double kOneSecond = 1.0 / 86400.0;

}  // namespace

QStringList ElongationObjectNames() {
  QStringList names;
  for (int b = obMoon; b <= obPluto; ++b)
    if (b != obEarth) names << QString::fromStdString(BodyName(static_cast<TBody>(b)));
  return names;
}

QStringList BuildElongationSpanReport(const TElongationSpanInput& in, const TReportSink& sink,
                                      std::vector<TElongationSpanRow>* rows) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  TBody body = obSun;
  int planet = 0;
  // The Sun and the Earth have no elongation; the dialog does not offer them.
  if (!BodyFromName(in.Res.Name.toStdString(), body, planet) || body == obSun || body == obEarth || body > obPluto)
    return lines;
  const TResult20& r = in.Res;
  const double step = std::max(r.dt, kOneSecond);
  const TCalcInput& c = in.Input;
  add(LocalTimeLine(c.TimeZone));
  add(ObjectLine(r.Name));
  if (body == obMoon) {
    if (const QString moon = TopocentricMoonLine(in.Options); !moon.isEmpty()) add(moon);
  }
  add(QString());
  QString heading = CenterText(QStringLiteral("Дата и время"), 0, DateTimeColumnWidth(in.WithWeekday));
  if (r.Elong) heading += CenterText(QStringLiteral("Элонгация"), 2, 17);
  if (r.FazaUgol) heading += CenterText(QStringLiteral("Фазовый угол"), 2, 13);
  if (r.Faza) heading += CenterText(QStringLiteral("Фаза"), 2, 19);
  if (r.RaznostDolg) heading += CenterText(QStringLiteral("Разность долгот"), 1, 13);
  add(heading);
  add(QString());

  TLongRunGuard guard(sink, c.StartJD, c.EndJD, step);
  // The window's start moment stays as it is: the report steps a copy.
  double jd = c.StartJD;
  do {
    const double deltaT = CalcDeltaT(in.AutoDeltaT, in.FixedDeltaT, jd);
    const TElongation e = ElongationAt(in.Options, body, c.Latitude, c.Longitude, deltaT, jd);
    QString row = ReportDateTimeText(jd + c.TimeZone / 24, true, in.WithWeekday);
    if (r.Elong) row += PadLeft(ElongationAngleText(e.E), 15, u' ') + u' ' + ElongationMark(e.Morning);
    if (r.FazaUgol) row += PadLeft(ElongationAngleText(e.i), 15, u' ');
    if (r.Faza) row += QStringLiteral("  ") + PadRight(FloatToText(e.k), 19, u' ');
    if (r.RaznostDolg) row += PadLeft(ElongationAngleText(e.D), 15, u' ');
    add(row);
    if (rows) rows->push_back({jd + c.TimeZone / 24, e});
    jd += step;
    SinkProcessEvents(sink);
    if (guard.AfterStep(add)) break;
  } while (jd <= c.EndJD);
  if (r.Elong) {
    add(QString());
    for (const QString& s : ElongationLegend()) add(s);
  }
  return lines;
}
