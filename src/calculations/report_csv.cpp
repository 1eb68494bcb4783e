#include "calculations/report_csv.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <numbers>

#include <QDate>

#include "core/astro_constants.h"
#include "core/bodies.h"
#include "core/calendar.h"
#include "core/event_search.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kMjdOffset = 2400000.5;

QString Degrees(double radians, int decimals = 6) { return QString::number(radians * kDeg, 'f', decimals); }

// A number with the decimals of its text cell, in exponent form where the
// cell has it (0 < |x| < 0.0001).
QString Number(double x, int decimals) {
  return QString::number(x, std::fabs(x) < 0.0001 && x != 0 ? 'e' : 'f', decimals);
}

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
  // ISO 8601 dates are Gregorian, proleptic before 15 October 1582 (the
  // text reports keep the program's calendar, Julian before it).  Qt's
  // QDate counts the proleptic Gregorian calendar from the Julian day
  // number of the date's noon; it has no year 0, ISO 8601 numbers the
  // years astronomically (0000 is 1 BC) and signs those beyond 0000..9999.
  const QDate date = QDate::fromJulianDay(static_cast<qint64>(noon));
  const int year = date.year() < 0 ? date.year() + 1 : date.year();
  const QString yearText = year >= 0 && year <= 9999
                               ? QString::asprintf("%04d", year)
                               : QString::asprintf("%c%04d", year < 0 ? '-' : '+', std::abs(year));
  return yearText + QString::asprintf("-%02d-%02dT%02lld:%02lld:%02lld", date.month(), date.day(), sec / 3600,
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

QStringList CoordinatesSpanCsv(const TCoordinatesSpanInput& in, const std::vector<TCoordinatesSpanRow>& rows) {
  using TCell = std::function<QString(const TCoordinatesSpanRow&)>;
  static const char* const kFrames[3] = {"helio_", "geo_", "hor_"};
  static const char* const kAngles[3][2] = {
      {"longitude", "latitude"}, {"right_ascension", "declination"}, {"azimuth", "altitude"}};
  TVector3 TCoordinatesSpanRow::* const kPlaces[3] = {&TCoordinatesSpanRow::Helio, &TCoordinatesSpanRow::Geo,
                                                      &TCoordinatesSpanRow::Hor};
  const TResult17 res = ShownColumns(in);
  const T17* const cols[3] = {&res.Helio, &res.Geo, &res.Hor};
  QStringList header{QStringLiteral("time")};
  std::vector<TCell> cells;
  for (int f = 0; f < 3; ++f) {
    const T17& c = *cols[f];
    const auto place = kPlaces[f];
    const QString prefix = QString::fromLatin1(kFrames[f]);
    // The Moon's geocentric and horizontal distances come in km.
    const bool kmNative = in.Object.Body == obMoon && f != 0;
    const auto angle = [&](bool main, bool radians, int k, double TVector3::* member) {
      if (!main && !radians) return;
      header << prefix + QString::fromLatin1(kAngles[f][k]) + QStringLiteral("_deg");
      const int decimals = radians ? std::max(6, static_cast<int>(res.rad)) : 6;
      cells.push_back([place, member, decimals](const TCoordinatesSpanRow& r) {
        return Degrees((r.*place).*member, decimals);
      });
    };
    angle(c.phi, c.a1, 0, &TVector3::phi);
    angle(c.theta, c.a2, 1, &TVector3::theta);
    const auto length = [&](bool au, bool km, const char* name, double TVector3::* member) {
      const QString head = prefix + QString::fromLatin1(name);
      if (au) {
        header << head + QStringLiteral("_au");
        cells.push_back([place, member, kmNative, decimals = static_cast<int>(res.ae)](const TCoordinatesSpanRow& r) {
          const double v = (r.*place).*member;
          return Number(kmNative ? v / kAuKm : v, decimals);
        });
      }
      if (km) {
        header << head + QStringLiteral("_km");
        cells.push_back([place, member, kmNative, decimals = static_cast<int>(res.km)](const TCoordinatesSpanRow& r) {
          const double v = (r.*place).*member;
          return Number(kmNative ? v : v * kAuKm, decimals);
        });
      }
    };
    length(c.r, c.a3, "distance", &TVector3::r);
    length(c.x, c.a4, "x", &TVector3::x);
    length(c.y, c.a5, "y", &TVector3::y);
    length(c.z, c.a6, "z", &TVector3::z);
  }
  QStringList lines;
  lines << CsvRow(header);
  for (const TCoordinatesSpanRow& r : rows) {
    QStringList fields{IsoLocalTime(r.LocalJd, in.Input.TimeZone)};
    for (const TCell& cell : cells) fields << cell(r);
    lines << CsvRow(fields);
  }
  return lines;
}

QStringList PerihelionCsv(const TPerihelionReportInput& in, const std::vector<TPerihelionRow>& rows) {
  // The report leaves out distances and eccentricities below this.
  constexpr double kAbsent = 1e-10;
  TBody body = obSun;
  int planet = 0;
  const bool moon = BodyFromName(in.Res.Name.toStdString(), body, planet) && body == obMoon;
  TResult19 r = in.Res;
  if (moon && r.rae) {  // as the report: the Moon's distances in km
    r.rkm = true;
    r.rae = false;
  }
  QStringList header{QStringLiteral("time"), QStringLiteral("event")};
  const auto distanceHeads = [&](const QString& name) {
    if (r.rae) header << name + QStringLiteral("_au");
    if (r.rkm) header << name + QStringLiteral("_km");
  };
  distanceHeads(QStringLiteral("distance"));
  if (r.exc) header << QStringLiteral("eccentricity");
  if (r.srr) distanceHeads(QStringLiteral("mean_distance"));
  const auto distances = [&](QStringList& fields, double d) {
    const bool present = d >= kAbsent;
    if (r.rae) fields << (present ? Number(d, r.ae) : QString());
    if (r.rkm) fields << (present ? Number(moon ? d : d * kAuKm, r.km) : QString());
  };
  QStringList lines;
  lines << CsvRow(header);
  for (const TPerihelionRow& row : rows) {
    QString event;
    if (row.Kind == kSearchMinimum) event = moon ? QStringLiteral("perigee") : QStringLiteral("perihelion");
    if (row.Kind == kSearchMaximum) event = moon ? QStringLiteral("apogee") : QStringLiteral("aphelion");
    QStringList fields{IsoLocalTime(row.LocalJd, in.Input.TimeZone), event};
    distances(fields, row.Distance);
    if (r.exc) fields << (row.Eccentricity >= kAbsent ? QString::number(row.Eccentricity, 'f', r.ae) : QString());
    if (r.srr) distances(fields, row.MeanDistance);
    lines << CsvRow(fields);
  }
  return lines;
}

QStringList ElongationSpanCsv(const TElongationSpanInput& in, const std::vector<TElongationSpanRow>& rows) {
  const TResult20& r = in.Res;
  QStringList header{QStringLiteral("time")};
  if (r.Elong) header << QStringLiteral("elongation_deg") << QStringLiteral("elongation_side");
  if (r.FazaUgol) header << QStringLiteral("phase_angle_deg");
  if (r.Faza) header << QStringLiteral("phase");
  if (r.RaznostDolg) header << QStringLiteral("longitude_difference_deg");
  QStringList lines;
  lines << CsvRow(header);
  for (const TElongationSpanRow& row : rows) {
    const TElongation& e = row.Values;
    QStringList fields{IsoLocalTime(row.LocalJd, in.Input.TimeZone)};
    if (r.Elong) fields << Degrees(e.E) << (e.Morning ? QStringLiteral("morning") : QStringLiteral("evening"));
    if (r.FazaUgol) fields << Degrees(e.i);
    if (r.Faza) fields << QString::number(e.k, 'g', 15);
    if (r.RaznostDolg) fields << Degrees(e.D);
    lines << CsvRow(fields);
  }
  return lines;
}
