#include "calculations/declination_report.h"

#include "calculations/coordinates_report.h"
#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "core/event_search.h"
#include "theories/service/compute_object_coordinates.h"

QStringList DeclinationObjectNames() {
  QStringList names;
  for (int b = obSun; b <= obPluto; ++b)
    if (b != obEarth) names << QString::fromStdString(BodyName(static_cast<TBody>(b)));
  return names;
}

QStringList BuildDeclinationReport(const TDeclinationReportInput& in, const TReportSink& sink,
                                   std::vector<TDeclinationRow>* rows) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  const TCalcInput& c = in.Input;
  add(LocalTimeLine(c.TimeZone));
  add(ObjectLine(QString::fromStdString(BodyName(in.Body))));
  add(QString());

  // Geocentric, whatever the window's parallax option: the topocentric
  // declination wobbles with the Earth's rotation (by up to a degree for the
  // Moon), and a daily sampling of it finds extremes that move with the
  // hour the span starts at.
  TAstroTr options = in.Options;
  options.Parallax = false;
  const double deltaT = CalcDeltaT(in.AutoDeltaT, in.FixedDeltaT, c.StartJD);
  const auto declinationAt = [&](double jd) {
    TVector3 helio, geo, horizon;
    ComputeObjectCoordinates(options, in.Body, c.Latitude, c.Longitude, deltaT, jd, jd, helio, geo, horizon);
    return geo.theta;
  };
  const TRealFunction declination(declinationAt);
  double tm = c.StartJD - 1, t0 = c.StartJD;
  double fm = declination(tm), f0 = declination(t0);
  bool skip = false;
  double tp = t0;
  TLongRunGuard guard(sink, t0, c.EndJD, 1);
  do {
    tp = t0 + 1;
    const double fp = declination(tp);
    if (skip) {
      skip = false;
    } else if ((f0 < fm && f0 < fp) || (f0 > fm && f0 > fp)) {
      const TSearchResult x = RefineExtremum(declination, tm, fm, t0, f0, tp, fp);
      if ((x.kind == kSearchMinimum || x.kind == kSearchMaximum) && x.x >= c.StartJD && x.x <= c.EndJD) {
        if (rows) rows->push_back({x.x + c.TimeZone / 24, x.value, x.kind == kSearchMaximum});
        add(ReportDateTimeText(x.x + c.TimeZone / 24, true, in.WithWeekday) + u' ' + DegreeFormText(x.value));
        skip = true;
      }
    }
    tm = t0;
    fm = f0;
    t0 = tp;
    f0 = fp;
    if (!SinkProcessEvents(sink) || guard.AfterStep(add)) break;
  } while (tp <= c.EndJD);
  return lines;
}
