#include "calculations/report_csv.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/bodies.h"
#include "core/calendar.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kMjdOffset = 2400000.5;

QString Degrees(double radians) { return QString::number(radians * kDeg, 'f', 6); }

}  // namespace

QString CsvRow(const QStringList& fields) {
  QStringList out;
  out.reserve(fields.size());
  for (const QString& f : fields) {
    if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r')) {
      QString q = f;
      q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
      out << u'"' + q + u'"';
    } else {
      out << f;
    }
  }
  return out.join(u',');
}

QStringList CsvFields(const QString& line) {
  QStringList fields;
  QString cur;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == u'"') {
        if (i + 1 < line.size() && line[i + 1] == u'"') {
          cur += u'"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cur += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      fields << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  fields << cur;
  return fields;
}

QString IsoZoneOffset(double zoneHours) {
  const long long minutes = std::llround(std::fabs(zoneHours) * 60);
  return QString::asprintf("%c%02lld:%02lld", zoneHours < 0 && minutes != 0 ? '-' : '+', minutes / 60, minutes % 60);
}

QString IsoLocalTime(double localNoonJd, double dayFraction, double zoneHours) {
  // Whole seconds as the text reports write them: rounded to the
  // millisecond, then cut to the second.
  constexpr long long kMsPerDay = 86400000;
  double noon = std::nearbyint(localNoonJd);
  long long ms = std::llround(dayFraction * static_cast<double>(kMsPerDay));
  while (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    noon += 1;
  }
  while (ms < 0) {
    ms += kMsPerDay;
    noon -= 1;
  }
  const long long sec = ms / 1000;
  const TCalendarTime date = CalendarFromMjd(noon - kMjdOffset);
  return QString::asprintf("%04d-%02d-%02dT%02lld:%02lld:%02lld", date.Year, date.Month, date.Day, sec / 3600,
                           sec / 60 % 60, sec % 60) +
         IsoZoneOffset(zoneHours);
}

QString IsoLocalTime(double localJd, double zoneHours) {
  const double noon = std::floor(localJd + 0.5);
  return IsoLocalTime(noon, localJd + 0.5 - noon, zoneHours);
}

QStringList RiseSetCsv(const TRiseSetReportInput& in, const std::vector<TRiseSetDay>& days) {
  struct TEvent {
    double t;
    const char* name;
    bool withAltitude;
    double altitude;
  };
  QStringList lines;
  lines << CsvRow({QStringLiteral("date"), QStringLiteral("event"), QStringLiteral("time"), QStringLiteral("altitude_deg")});
  const bool culmination = in.Mode == etmCulmination;
  for (const TRiseSetDay& d : days) {
    const TDailyEvents& e = d.Events;
    std::vector<TEvent> events;
    const auto add = [&events](double t, const char* name, bool withAltitude, double altitude) {
      if (DailyEventHappens(t)) events.push_back({t, name, withAltitude, altitude});
    };
    add(e.Rise, "rise", false, 0);
    add(e.Set, "set", false, 0);
    add(e.Rise2, "rise", false, 0);
    add(e.Set2, "set", false, 0);
    if (culmination) {
      add(e.UpperTransit, "upper_culmination", true, e.UpperTransitAlt);
      add(e.LowerTransit, "lower_culmination", true, e.LowerTransitAlt);
      add(e.UpperTransit2, "upper_culmination", true, e.UpperTransit2Alt);
      add(e.LowerTransit2, "lower_culmination", true, e.LowerTransit2Alt);
    } else {
      add(e.MaxTime, "max_altitude", true, e.MaxAlt);
      add(e.MinTime, "min_altitude", true, e.MinAlt);
      add(e.MaxTime2, "max_altitude", true, e.MaxAlt2);
      add(e.MinTime2, "min_altitude", true, e.MinAlt2);
    }
    std::stable_sort(events.begin(), events.end(), [](const TEvent& a, const TEvent& b) { return a.t < b.t; });
    const QString date = IsoLocalTime(d.LocalNoonJd, 0.5, in.Input.TimeZone).left(10);
    for (const TEvent& ev : events)
      lines << CsvRow({date, QString::fromLatin1(ev.name), IsoLocalTime(d.LocalNoonJd, ev.t, in.Input.TimeZone),
                       ev.withAltitude ? Degrees(ev.altitude) : QString()});
  }
  return lines;
}

QStringList MoonPhasesCsv(const TMoonPhasesReportInput& in, const std::vector<TMoonPhaseRow>& rows) {
  static const char* const kKeys[4] = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
  QStringList lines;
  lines << CsvRow({QStringLiteral("time"), QStringLiteral("phase"), QStringLiteral("phase_name"),
                   QStringLiteral("eclipse")});
  for (const TMoonPhaseRow& r : rows)
    lines << CsvRow({IsoLocalTime(r.LocalJd, in.Input.TimeZone), QString::fromLatin1(kKeys[r.Phase & 3]),
                     PhaseName(r.Phase), r.Eclipse});
  return lines;
}

QStringList DeclinationCsv(const TDeclinationReportInput& in, const std::vector<TDeclinationRow>& rows) {
  QStringList lines;
  lines << CsvRow({QStringLiteral("time"), QStringLiteral("event"), QStringLiteral("declination_deg")});
  for (const TDeclinationRow& r : rows)
    lines << CsvRow({IsoLocalTime(r.LocalJd, in.Input.TimeZone),
                     r.Maximum ? QStringLiteral("max_declination") : QStringLiteral("min_declination"),
                     Degrees(r.Declination)});
  return lines;
}

QStringList ConfigurationsCsv(const TConfigurationsReportInput& in, const std::vector<TConfigurationRow>& rows) {
  static const char* const kPlanets[] = {"mercury", "venus", "earth", "mars", "jupiter",
                                         "saturn",  "uranus", "neptune", "pluto"};
  QStringList lines;
  lines << CsvRow({QStringLiteral("planet"), QStringLiteral("time"), QStringLiteral("event"),
                   QStringLiteral("elongation_deg")});
  for (const TConfigurationRow& r : rows) {
    const int k = static_cast<int>(r.Body) - static_cast<int>(obMercury);
    const QString planet = k >= 0 && k < 9 ? QString::fromLatin1(kPlanets[k]) : QString::fromStdString(BodyName(r.Body));
    lines << CsvRow({planet, IsoLocalTime(r.LocalJd, in.Input.TimeZone), QString::fromLatin1(r.Event),
                     std::isnan(r.Elongation) ? QString() : Degrees(r.Elongation)});
  }
  return lines;
}
