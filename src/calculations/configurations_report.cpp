#include "calculations/configurations_report.h"

#include <cmath>

#include "calculations/elongation_geometry.h"
#include "calculations/elongation_report.h"
#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "core/astro_constants.h"
#include "core/event_search.h"

namespace {

// The outer planets' events by the quarter of the difference of longitudes.
const char16_t* const kOuterEvents[4] = {u"соединение          ", u"восточная квадратура", u"противостояние      ",
                                         u"западная квадратура"};

}  // namespace

QString ConfigurationsConventionLine(bool apparent) {
  return apparent ? QStringLiteral("Моменты по видимым геоцентрическим положениям (со световым временем и аберрацией, "
                                   "как в астрономических ежегодниках)")
                  : QStringLiteral("Моменты по геометрическим положениям (гелиоцентрическим, без светового времени и "
                                   "аберрации)");
}

QStringList BuildConfigurationsReport(const TConfigurationsReportInput& in, const TReportSink& sink,
                                      std::vector<TConfigurationRow>* rows) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  const TCalcInput& c = in.Input;
  add(LocalTimeLine(c.TimeZone));
  add(ConfigurationsConventionLine(in.Apparent));
  add(QString());
  const double deltaT = CalcDeltaT(in.AutoDeltaT, in.FixedDeltaT, c.StartJD);
  const auto inSpan = [&c](double jd) { return jd >= c.StartJD && jd <= c.EndJD; };
  const auto when = [&](double jd) { return ReportDateTimeText(jd + c.TimeZone / 24, true, in.WithWeekday); };

  // Eight planets, each stepped a day at a time over the span.
  TLongRunGuard guard(sink, 0, 8 * (c.EndJD - c.StartJD + 2), 1);
  bool stopped = false;
  for (int b = obMercury; b <= obPluto && !stopped; ++b) {
    if (b == obEarth) continue;
    const TBody body = static_cast<TBody>(b);
    const bool inner = body == obMercury || body == obVenus;
    add(QString::fromStdString(BodyName(body)) + u':');
    const auto at = [&](double jd) {
      return in.Apparent ? ApparentElongationAt(in.Options, body, deltaT, jd)
                         : ElongationAt(in.Options, body, c.Latitude, c.Longitude, deltaT, jd);
    };
    const auto elongationAt = [&](double jd) { return at(jd).E; };
    const auto longitudesAt = [&](double jd) { return at(jd).D; };
    const TRealFunction elongation(elongationAt);
    const TRealFunction longitudes(longitudesAt);

    double tm = c.StartJD - 1, t0 = c.StartJD, tp = t0;
    TElongation em = at(tm), e0 = at(t0);
    bool skipMax = false, skipConj = false;
    bool skipQuarter[4] = {false, false, false, false};
    do {
      tp = t0 + 1;
      const TElongation ep = at(tp);
      if (inner) {
        if (skipMax) {
          skipMax = false;
        } else if ((e0.E > em.E && e0.E > ep.E) || (e0.E < em.E && e0.E < ep.E)) {
          const TSearchResult x = RefineExtremum(elongation, tm, em.E, t0, e0.E, tp, ep.E);
          if (x.kind == kSearchMaximum && inSpan(x.x)) {
            if (rows)
              rows->push_back({body, x.x + c.TimeZone / 24,
                               ep.Morning ? "greatest_elongation_morning" : "greatest_elongation_evening", x.value});
            add(when(x.x) + QStringLiteral(" - ") +
                (ep.Morning ? QStringLiteral("утренняя (западная) элонгация ")
                            : QStringLiteral("вечерняя (восточная) элонгация")) +
                QStringLiteral(" (") + ElongationAngleText(x.value) + u')');
            skipMax = true;
          }
        }
        if (skipConj) {
          skipConj = false;
        } else if (CrossesBoundary(0, em.D, e0.D, ep.D)) {
          const TSearchResult x = RefineAngleCrossing(longitudes, 0, true, tm, em.D, t0, e0.D, tp, ep.D);
          if (inSpan(x.x)) {
            const double e = at(x.x).E;
            if (rows)
              rows->push_back({body, x.x + c.TimeZone / 24,
                               ep.i >= kPi / 2 ? "inferior_conjunction" : "superior_conjunction", e});
            add(when(x.x) + QStringLiteral(" - ") +
                (ep.i >= kPi / 2 ? QStringLiteral("нижнее соединение             ")
                                 : QStringLiteral("верхнее соединение            ")) +
                QStringLiteral(" (") + ElongationAngleText(e) + u')');
            skipConj = true;
          }
        }
      } else {
        for (int q = 0; q < 4; ++q) {
          if (skipQuarter[q]) {
            skipQuarter[q] = false;
            continue;
          }
          if (!CrossesBoundary(q, em.D, e0.D, ep.D)) continue;
          const TSearchResult x = RefineAngleCrossing(longitudes, q * kPi / 2, q == 0, tm, em.D, t0, e0.D, tp, ep.D);
          if (!inSpan(x.x)) continue;
          QString line = when(x.x) + QStringLiteral(" - ") + QString::fromUtf16(kOuterEvents[q]);
          static const char* const kKeys[4] = {"conjunction", "eastern_quadrature", "opposition",
                                               "western_quadrature"};
          const double e = q == 0 || q == 2 ? at(x.x).E : std::nan("");
          if (q == 0 || q == 2) line += QStringLiteral(" (") + ElongationAngleText(e) + u')';
          if (rows) rows->push_back({body, x.x + c.TimeZone / 24, kKeys[q], e});
          add(line);
          skipQuarter[q] = true;
        }
      }
      tm = t0;
      em = e0;
      t0 = tp;
      e0 = ep;
      if (!SinkProcessEvents(sink) || guard.AfterStep(add)) stopped = true;
    } while (tp <= c.EndJD && !stopped);
    add(QString());
  }
  add(QStringLiteral("В скобках указаны значения элонгаций."));
  return lines;
}
