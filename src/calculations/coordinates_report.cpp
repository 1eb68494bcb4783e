#include "calculations/coordinates_report.h"

#include "calculations/report_format.h"
#include "common/text_angles.h"
#include "common/text_numbers.h"
#include "core/astro_constants.h"
#include "theories/events/body_daily_events.h"
#include "theories/service/compute_object_coordinates.h"

namespace {


struct TBodyAtMoment {
  TVector3 Helio, Geo, Horizon;
  TDailyEvents Events;
};

QString Name(int b) { return QString::fromStdString(BodyName(static_cast<TBody>(b))); }

QString AngleLine(const QString& label, const QString& text, int width, double radians) {
  return label + PadLeft(text, width, u' ') + QStringLiteral("  (") + FloatToText(radians) + QStringLiteral(" рад)");
}

void DistanceLines(QStringList& out, const TVector3& v, bool km) {
  const auto line = [&](const QString& label, double value) {
    if (km)
      out << QStringLiteral("       %1: %2 (км)").arg(label, FloatToText(value));
    else
      out << QStringLiteral("       %1: %2 (а.е.)  (%3 км)").arg(label, FloatToText(value), FloatToText(value * kAuKm));
  };
  line(QStringLiteral("Расстояние"), v.r);
  line(QStringLiteral("X"), v.x);
  line(QStringLiteral("Y"), v.y);
  line(QStringLiteral("Z"), v.z);
}

}  // namespace

QString DegreeFormText(double angle) { return FormatAngle(angle, true, DegreeSigns(), 2, u' ', 1, 180); }

QString HourFormText(double angle, bool plus) { return FormatAngle(angle, plus, HourSigns(), 2, u'0', 2, 12); }

QStringList BuildCoordinatesReport(const TCoordinatesReportInput& in, const TReportSink& sink) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  const TCalcInput& c = in.Input;
  add(CoordinatesMomentLine(c.StartJD + c.TimeZone / 24, in.WithWeekday, c.TimeZone));

  TBodyAtMoment bodies[obPluto + 1];
  const double deltaT = CalcDeltaT(in.AutoDeltaT, in.FixedDeltaT, c.StartJD);
  const double jd0 = c.StartDate - c.TimeZone / 24;
  for (int b = obSun; b <= obPluto; ++b) {
    TBodyAtMoment& m = bodies[b];
    ComputeObjectCoordinates(in.Options, static_cast<TBody>(b), c.Latitude, c.Longitude, deltaT, c.StartJD,
                             c.StartJD, m.Helio, m.Geo, m.Horizon);
    // The Earth has no rising and setting: its row is not printed.
    if (b != obEarth)
      m.Events = DailyEventsOfBody(in.Options, static_cast<TBody>(b), 0, 0, c.Latitude, c.Longitude, jd0);
    // The user chose to end the program: no table from half the bodies.
    if (!SinkProcessEvents(sink)) return lines;
  }

  for (const QString& s : JulianDayLines(c.StartJD)) add(s);
  add(QString());
  add(QString());
  add(in.Mode == etmCulmination
          ? QStringLiteral(" Объект    Восход   В.Кульминация (высота)  Заход    Н.Кульминация (высота) Продолжительность")
          : QStringLiteral(" Объект    Восход    Максимальная высота    Заход     Минимальная высота    Продолжительность"));
  add(QString());
  for (int b = obSun; b <= obPluto; ++b) {
    if (b == obEarth) continue;
    add(PadRight(Name(b), 10, u' ') + EventCells(in.Mode, 10, bodies[b].Events));
  }

  QStringList block;
  const auto flush = [&] {
    for (const QString& s : block) add(s);
    block.clear();
  };
  const auto section = [&](const QString& title) {
    add(QString());
    add(QString());
    add(title);
    add(QString());
  };

  section(QStringLiteral("Гелиоцентрические эклиптические координаты"));
  for (int b = obMercury; b <= obPluto; ++b) {
    const TVector3& v = bodies[b].Helio;
    block << Name(b) + u':';
    block << AngleLine(QStringLiteral("       Долгота: "), DegreeFormText(v.phi), 14, v.phi);
    block << AngleLine(QStringLiteral("       Широта:  "), DegreeFormText(v.theta), 14, v.theta);
    DistanceLines(block, v, false);
    flush();
  }

  section(QStringLiteral("Геоцентрические экваториальные координаты"));
  for (int b = obSun; b <= obPluto; ++b) {
    if (b == obEarth) continue;
    const TVector3& v = bodies[b].Geo;
    block << Name(b) + u':';
    block << AngleLine(QStringLiteral("       Восхождение: "), HourFormText(v.phi), 13, v.phi);
    block << AngleLine(QStringLiteral("       Склонение:  "), DegreeFormText(v.theta), 14, v.theta);
    DistanceLines(block, v, b == obMoon);
    flush();
  }

  section(QStringLiteral("Горизонтальные координаты"));
  for (int b = obSun; b <= obPluto; ++b) {
    if (b == obEarth) continue;
    const TVector3& v = bodies[b].Horizon;
    block << Name(b) + u':';
    block << AngleLine(QStringLiteral("       Азимут:      "), HourFormText(v.phi), 13, v.phi);
    block << AngleLine(QStringLiteral("       Высота:     "), DegreeFormText(v.theta), 14, v.theta);
    DistanceLines(block, v, b == obMoon);
    flush();
  }
  return lines;
}
