#include "calculations/elongation_report.h"

#include "calculations/elongation_geometry.h"
#include "calculations/report_format.h"
#include "common/text_angles.h"
#include "common/text_numbers.h"

QString ElongationAngleText(double angle) { return FormatAngle(angle, false, DegreeSigns(), 2, u' ', 1, 180); }

QString ElongationMark(bool morning) { return morning ? QStringLiteral("(у)") : QStringLiteral("(в)"); }

QStringList ElongationLegend() {
  return {QStringLiteral("(у) - утренняя (западная) элонгация"),
          QStringLiteral("(в) - вечерняя (восточная) элонгация")};
}

QString TopocentricMoonLine(const TAstroTr& options) {
  if (!options.Parallax) return QString();
  return QStringLiteral("Для Луны значения топоцентрические (с учетом параллакса для места наблюдения)");
}

QString ElongationMomentLine(double localJd, bool withWeekday, double timeZone) {
  return QStringLiteral("Информация дана на %1 (UT %2 ч.)")
      .arg(ReportDateTimeText(localJd, true, withWeekday), TimeZoneText(timeZone));
}

QStringList BuildElongationReport(const TElongationReportInput& in, const TReportSink& sink) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  const TCalcInput& c = in.Input;
  add(ElongationMomentLine(c.StartJD + c.TimeZone / 24, in.WithWeekday, c.TimeZone));
  for (const QString& s : JulianDayLines(c.StartJD)) add(s);
  if (const QString moon = TopocentricMoonLine(in.Options); !moon.isEmpty()) add(moon);
  add(QString());
  add(QStringLiteral(" Объект       Элонгация      Фазовый угол          Фаза         Разность долгот"));
  add(QString());
  const double deltaT = CalcDeltaT(in.AutoDeltaT, in.FixedDeltaT, c.StartJD);
  for (int b = obMoon; b <= obPluto; ++b) {
    if (b == obEarth) continue;
    const TBody body = static_cast<TBody>(b);
    const TElongation e = ElongationAt(in.Options, body, c.Latitude, c.Longitude, deltaT, c.StartJD);
    add(PadRight(QString::fromStdString(BodyName(body)), 10, u' ') + PadLeft(ElongationAngleText(e.E), 13, u' ') +
        u' ' + ElongationMark(e.Morning) + PadLeft(ElongationAngleText(e.i), 15, u' ') + QStringLiteral("  ") +
        PadRight(FloatToText(e.k), 19, u' ') + PadLeft(ElongationAngleText(e.D), 15, u' '));
    SinkProcessEvents(sink);
  }
  add(QString());
  for (const QString& s : ElongationLegend()) add(s);
  return lines;
}
