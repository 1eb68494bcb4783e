#include "calculations/perihelion_report.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "common/text_numbers.h"
#include "core/astro_constants.h"
#include "core/number_text.h"
#include "core/event_search.h"
#include "theories/service/compute_object_coordinates.h"

namespace {

// A distance (au, or km for the Moon) below this counts as absent.
constexpr double kAbsent = 1e-10;

bool Present(double d) { return d >= kAbsent; }

// x in fixed form with the given decimals and the program's separator.
QString FixedDecimals(double x, int decimals) {
  QString s = QString::fromStdString(FixedPointText(x, decimals));
  s.replace(u'.', ReaderDecimalSeparator());
  return s;
}

// The distance cell of a row: au and/or km, blank for an absent value.
QString DistanceCell(const TResult19& r, bool moon, double d) {
  if (!Present(d)) return QString(DistanceColumnWidth(r) + 2, u' ');
  std::uint8_t carry = 0;
  QString s;
  if (r.rae) s += u' ' + ColumnNumber(2, r.ae, carry, false, QStringLiteral("а.е."), d);
  if (r.rkm) {
    if (moon) carry = 0;
    s += u' ' + ColumnNumber(10, r.km, carry, r.Skobka && r.rae, QStringLiteral("км"), moon ? d : d * kAuKm);
  }
  if (!s.isEmpty()) s.prepend(u' ');
  return s;
}

// The newest present entry of a list, looking back at most one entry.
double Newest(const std::vector<double>& list) {
  const double last = list.back();
  if (Present(last) || list.size() < 2) return last;
  return list[list.size() - 2];
}

double MeanOfPresent(const std::vector<double>& list) {
  double sum = 0;
  int n = 0;
  for (double v : list)
    if (Present(v)) {
      sum += v;
      ++n;
    }
  return n > 0 ? sum / n : 0.0;
}

}  // namespace

double ApsisWindowDays(TBody body) {
  // Sidereal periods (days); the Moon's anomalistic month.
  double period = 365.256;
  switch (body) {
    case obMoon: period = 27.5546; break;
    case obMercury: period = 87.969; break;
    case obVenus: period = 224.701; break;
    case obMars: period = 686.980; break;
    case obJupiter: period = 4332.59; break;
    case obSaturn: period = 10759.2; break;
    case obUranus: period = 30688.5; break;
    case obNeptune: period = 60182.0; break;
    case obPluto: period = 90560.0; break;
    default: break;
  }
  return period / 4;
}

bool IsApsis(const std::function<double(double)>& distance, double jd, double value, bool minimum,
             double windowDays) {
  // Sixteen samples on either side: the basin of a true apsis (where r
  // passes a wiggle's value) is several times wider than that step for every
  // body (Neptune: some 15 years against 2.6).
  constexpr int kSamples = 16;
  const double tolerance = 1e-12 * std::fabs(value);
  for (int i = -kSamples; i <= kSamples; ++i) {
    if (i == 0) continue;
    const double d = distance(jd + windowDays * i / kSamples);
    if (minimum ? d < value - tolerance : d > value + tolerance) return false;
  }
  return true;
}

QStringList PerihelionObjectNames() {
  QStringList names;
  for (int b = obMoon; b <= obPluto; ++b) names << QString::fromStdString(BodyName(static_cast<TBody>(b)));
  return names;
}

int DistanceColumnWidth(const TResult19& r) {
  return (r.rae ? r.ae + 8 : 0) + (r.rkm ? (r.rae ? 1 : 0) + r.km + 14 + (r.rae && r.Skobka ? 2 : 0) : 0);
}

QStringList BuildPerihelionReport(const TPerihelionReportInput& in, const TReportSink& sink,
                                  std::vector<TPerihelionRow>* rows) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  TBody body = obSun;
  int planet = 0;
  if (!BodyFromName(in.Res.Name.toStdString(), body, planet)) return lines;
  TResult19 r = in.Res;
  const bool moon = body == obMoon;
  if (moon && r.rae) {
    r.rkm = true;
    r.rae = false;
  }
  const TCalcInput& c = in.Input;
  TAstroTr options = in.Options;
  options.Parallax = false;
  const double deltaT = CalcDeltaT(in.AutoDeltaT, in.FixedDeltaT, c.StartJD);
  // Heliocentric distance in au; the Moon's geocentric distance in km.
  const auto distanceAt = [&](double jd) {
    TVector3 helio, geo, horizon;
    ComputeObjectCoordinates(options, body, c.Latitude, c.Longitude, deltaT, jd, jd, helio, geo, horizon);
    return moon ? geo.r : helio.r;
  };

  add(LocalTimeLine(c.TimeZone));
  add(ObjectLine(QString::fromStdString(BodyName(body))));
  add(QString());
  const int w = DistanceColumnWidth(r);
  QString heading =
      CenterText(QStringLiteral("Дата и время"), 0, DateTimeColumnWidth(in.WithWeekday)) + QString(13, u' ');
  if (w > 0) heading += CenterText(QStringLiteral("Расстояние"), 1, w);
  if (r.exc) heading += CenterText(QStringLiteral("Эксцентриситет"), 2, r.ae + 2);
  if (r.srr && w > 0) heading += CenterText(QStringLiteral("Среднее расстояние"), 2, w);
  add(heading);
  add(QString());

  std::vector<double> aphelia, perihelia, eccentricities, means;
  const TRealFunction distance(distanceAt);
  // The search stops here when it still lacks a second extreme.
  const double giveUp = std::max(c.StartJD, c.EndJD) + kPerihelionSearchYears * 365.25;
  // A least or greatest distance is an apsis only when it is the extreme of
  // a quarter of the body's period on either side: the perturbations make
  // r wiggle near an outer planet's apsis, or wherever dr/dt is small.
  const double window = ApsisWindowDays(body);
  double tm = c.StartJD - 1, t0 = c.StartJD;
  double fm = distance(tm), f0 = distance(t0);
  int printed = 0;
  bool skip = false;
  TLongRunGuard guard(sink, t0, c.EndJD, 1);
  do {
    const double tp = t0 + 1;
    const double fp = distance(tp);
    if (skip) {
      skip = false;
    } else if ((f0 < fm && f0 < fp) || (f0 > fm && f0 > fp)) {
      const TSearchResult x = RefineExtremum(distance, tm, fm, t0, f0, tp, fp);
      skip = true;
      if (x.x < c.StartJD || (x.x > c.EndJD && printed >= 2)) {
        skip = false;
      } else if ((x.kind == kSearchMinimum || x.kind == kSearchMaximum) &&
                 !IsApsis(distanceAt, x.x, x.value, x.kind == kSearchMinimum, window)) {
        // A wiggle of the perturbations, not an apsis.
        skip = false;
      } else {
        QString label(10, u' ');
        double e = 0, a = 0;
        if (x.kind == kSearchMinimum || x.kind == kSearchMaximum) {
          label = x.kind == kSearchMinimum ? QStringLiteral("Перигелий:") : QStringLiteral("Афелий:   ");
          aphelia.push_back(x.kind == kSearchMaximum ? x.value : 0.0);
          perihelia.push_back(x.kind == kSearchMinimum ? x.value : 0.0);
          if (aphelia.size() > 1) {
            const double A = Newest(aphelia), P = Newest(perihelia);
            if (Present(A) && Present(P)) {
              e = (A - P) / (A + P);
              a = (A + P) / 2;
            }
          }
          eccentricities.push_back(e);
          means.push_back(a);
        }
        QString line = ReportDateTimeText(x.x + c.TimeZone / 24, true, in.WithWeekday) + QStringLiteral("  ") + label +
                       DistanceCell(r, moon, x.value);
        if (r.exc)
          line += QStringLiteral("  ") +
                  (Present(e) ? PadRight(FixedDecimals(e, r.ae), r.ae + 2, u' ') : QString(21, u' '));
        if (r.srr) line += DistanceCell(r, moon, a);
        add(line);
        if (rows) rows->push_back({x.x + c.TimeZone / 24, x.kind, x.value, e, a});
        printed = std::min(printed + 1, 2);
      }
    }
    tm = t0;
    fm = f0;
    t0 = tp;
    f0 = fp;
    if (!SinkProcessEvents(sink) || guard.AfterStep(add)) break;
    if (printed < 2 && t0 > giveUp) {
      add(QString());
      add(QStringLiteral("Поиск прекращен: за %1 лет после конечной даты не найдено второго экстремума расстояния.")
              .arg(kPerihelionSearchYears));
      break;
    }
  } while (t0 <= c.EndJD || printed < 2);

  add(QString());
  add(QStringLiteral("Средние значения:"));
  const auto meanLine = [&](const QString& label, const QString& value) {
    add(PadRight(QStringLiteral("   %1:").arg(label), 28, u' ') + value);
  };
  const double meanA = MeanOfPresent(aphelia), meanP = MeanOfPresent(perihelia);
  if (Present(meanA)) meanLine(QStringLiteral("Афелийное расстояние"), DistanceCell(r, moon, meanA).trimmed());
  if (Present(meanP)) meanLine(QStringLiteral("Перигелийное расстояние"), DistanceCell(r, moon, meanP).trimmed());
  if (r.exc) {
    const double meanE = MeanOfPresent(eccentricities);
    if (Present(meanE)) meanLine(QStringLiteral("Эксцентриситет"), FixedDecimals(meanE, r.ae));
  }
  if (r.srr) {
    const double meanR = MeanOfPresent(means);
    if (Present(meanR)) meanLine(QStringLiteral("Среднее расстояние"), DistanceCell(r, moon, meanR).trimmed());
  }
  return lines;
}
