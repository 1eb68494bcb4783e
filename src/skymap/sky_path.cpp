#include "skymap/sky_path.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/text_dates.h"
#include "common/text_numbers.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/horizon.h"
#include "core/refraction.h"
#include "skymap/map_text.h"
#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"
#include "theories/service/compute_object_coordinates.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kMjdOffset = 2400000.5;

QString WithoutColon(QString label) {
  label = label.trimmed();
  if (label.endsWith(QLatin1Char(':'))) label.chop(1);
  return label;
}

bool SameOptions(const TAstroTr& a, const TAstroTr& b) {
  return a.TheoryPlanet == b.TheoryPlanet && a.TheoryMoon == b.TheoryMoon && a.Equinox == b.Equinox &&
         a.Light == b.Light && a.Nut == b.Nut && a.Parallax == b.Parallax;
}

// The frame values the projected points depend on.
bool SameView(const TMapFrame& a, const TMapFrame& b) {
  if (a.system != b.system || a.a != b.a || a.b != b.b || a.c != b.c || a.s != b.s || a.cx != b.cx ||
      a.cy != b.cy || a.w != b.w || a.h != b.h)
    return false;
  if (a.system == 2)
    return a.refraction == b.refraction && a.jd == b.jd && a.lat == b.lat && a.lon == b.lon &&
           a.trueEquinox == b.trueEquinox;
  return true;
}

}  // namespace

// --- Date fields -------------------------------------------------------------

QString DateFieldMask() { return QStringLiteral("!99.99.9999;1;_"); }

TDateField DateFieldOfJulianDay(double jd) {
  TDateField f;
  if (jd < kFirstMaskedJd || jd > kLastMaskedJd) {
    f.masked = false;
    f.text = FloatToText(jd);
    return f;
  }
  const TCalendarDate d = CalendarFromJulianDay(jd);
  f.text = QString::asprintf("%.2d.%.2d.%.4d", d.Day, d.Month, d.Year);
  return f;
}

TDateFieldValue ReadDateField(const QString& label, const QString& text, bool masked, double utc) {
  TDateFieldValue v;
  if (!masked) {
    v.valid = true;
    v.jd = ReadReal(text) - utc / 24;
    return v;
  }
  const TParsedDate d = ParseDateText(text.trimmed());
  if (!d.Valid) {
    v.error = QStringLiteral("%1 \"%2\" записана неправильно!").arg(WithoutColon(label), text);
    return v;
  }
  v.valid = true;
  v.jd = LocalMidnight(d.Year, d.Month, d.Day, utc);
  return v;
}

double LocalMidnight(int year, int month, int day, double utc) {
  TLocalDateTime local;
  local.Year = year;
  local.Month = month;
  local.Day = day;
  return JulianDayFromLocal(utc, local);
}

int DayNumberOfMidnight(double midnightJd, double utc) {
  // The local midnight ends in .5; a rounding error must not carry it over.
  return static_cast<int>(std::ceil(midnightJd + utc / 24 - 1e-6));
}

// --- Animation ---------------------------------------------------------------

double AnimationTimeStep(double step, bool hours, bool reverse) {
  double t = hours ? step / 24 : step;
  return reverse ? -t : t;
}

TAnimationStart ReadAnimationInput(const TAnimationInput& in, double utc) {
  TAnimationStart s;
  const TDateFieldValue date = ReadDateField(QStringLiteral("Начальная дата:"), in.dateText, in.dateMasked, utc);
  if (!date.valid) {
    s.error = date.error;
    return s;
  }
  const std::int64_t interval = ReadInteger(in.intervalText);
  if (interval <= 0 || interval > 24LL * 3600 * 1000) {
    s.error = QStringLiteral("Интервал обновления \"%1\" должен быть от 1 до 86400000 мс!").arg(in.intervalText);
    return s;
  }
  s.valid = true;
  s.startJd = date.jd;
  s.timeStep = AnimationTimeStep(ReadReal(in.stepText), in.hours, in.reverse);
  s.intervalMs = static_cast<int>(interval);
  s.followed = in.followed;
  return s;
}

// --- Path among the stars ------------------------------------------------------

TPathRequest ReadPathInput(const TPathInput& in, double utc) {
  TPathRequest r;
  const TDateFieldValue first = ReadDateField(QStringLiteral("Начальная дата:"), in.firstText, in.firstMasked, utc);
  if (!first.valid) {
    r.error = first.error;
    return r;
  }
  const TDateFieldValue last = ReadDateField(QStringLiteral("Конечная дата:"), in.lastText, in.lastMasked, utc);
  if (!last.valid) {
    r.error = last.error;
    return r;
  }
  const int firstDay = DayNumberOfMidnight(first.jd, utc);
  const int lastDay = DayNumberOfMidnight(last.jd, utc);
  if (firstDay >= lastDay) {
    r.error = QStringLiteral("Конечная дата \"%1\" должна быть больше начальной \"%2\" хотя бы на 1 день!")
                  .arg(in.lastText, in.firstText);
    return r;
  }
  TBody body;
  int planet = 0;
  if (!BodyFromName(in.bodyName.toStdString(), body, planet)) {
    r.error = QStringLiteral("Такого объекта \"%1\" нет в списке!").arg(in.bodyName);
    return r;
  }
  r.valid = true;
  r.body = body;
  r.firstDay = firstDay;
  r.lastDay = lastDay;
  r.dates = in.dates;
  return r;
}

int PathSamplesPerDay(TBody body) { return body == obMoon ? 24 : 1; }

std::vector<TPathMoment> PathMoments(TBody body, int firstDay, int lastDay, double utc) {
  std::vector<TPathMoment> out;
  if (lastDay < firstDay) return out;
  const int perDay = PathSamplesPerDay(body);
  out.reserve(static_cast<size_t>(lastDay - firstDay + 1) * perDay);
  for (int i = firstDay; i <= lastDay; ++i)
    for (int d = 0; d < perDay; ++d) out.push_back({i, d, i - utc / 24 + d / 24.0 - 0.5});
  return out;
}

// --- The path on the map ---------------------------------------------------------

void TSkyPath::Set(const TPathRequest& request, double utc) {
  Clear();
  m_set = request.valid;
  if (!m_set) return;
  m_request = request;
  m_utc = utc;
  const std::vector<TPathMoment> moments = PathMoments(request.body, request.firstDay, request.lastDay, utc);
  m_samples.resize(moments.size());
  for (size_t k = 0; k < moments.size(); ++k) m_samples[k].moment = moments[k];
}

void TSkyPath::Clear() {
  m_set = false;
  m_samples.clear();
  m_points.clear();
  m_computed = 0;
  m_projected = false;
  ++m_generation;
}

bool TSkyPath::Compute(const TAstroTr& options, double lat, double lon, const std::function<bool()>& overtaken) {
  if (!m_set) return true;
  if (m_computed > 0 && (!SameOptions(options, m_options) || lat != m_lat || lon != m_lon)) {
    m_computed = 0;
    m_projected = false;
  }
  if (m_computed == 0) {
    m_options = options;
    m_lat = lat;
    m_lon = lon;
  }
  // A redraw let in by the computation's heartbeat may compute (or clear)
  // this path meanwhile: its work is kept, and this one goes no further.
  const unsigned generation = m_generation;
  // ΔT is taken once per day number, for all the day's samples.
  int deltaTDay = 0;
  double deltaT = 0;
  bool haveDeltaT = false;
  while (m_computed < m_samples.size()) {
    const size_t k = m_computed;
    const TPathMoment m = m_samples[k].moment;
    if (!haveDeltaT || m.day != deltaTDay) {
      deltaTDay = m.day;
      deltaT = DeltaTAt(m.day);
      haveDeltaT = true;
    }
    TVector3 helio, geo, horizon;
    ComputeObjectCoordinates(options, m_request.body, lat, lon, deltaT, m.jd, m.jd, helio, geo, horizon);
    if (generation != m_generation) return false;
    if (k == m_computed) {
      TPathSample& s = m_samples[k];
      s.helioLon = helio.phi;
      s.helioR = helio.r;
      s.ra = geo.phi;
      s.dec = geo.theta;
      ++m_computed;
      m_projected = false;
    }
    if (overtaken && overtaken()) return false;
  }
  return true;
}

void TSkyPath::Project(const TMapFrame& f) {
  if (m_projected && m_points.size() == m_computed && SameView(f, m_projectedFrame)) return;
  m_points.resize(m_computed);
  if (f.system == 0) {
    for (size_t k = 0; k < m_computed; ++k) {
      const TPathSample& s = m_samples[k];
      const TProjected q = ProjectPlane(s.helioLon * kDeg, s.helioR, f.a, f.s, f.cx, f.cy, f.w, f.h);
      m_points[k] = {QPoint(f.cx + q.x, f.cy + q.y), q.visible};
    }
  } else {
    const TSphereView view(f.a, f.b, f.c, f.s, f.w, f.h);
    const double mjd = f.jd - kMjdOffset;
    for (size_t k = 0; k < m_computed; ++k) {
      const TPathSample& s = m_samples[k];
      double lambda, phi;
      if (f.system == 1) {
        lambda = s.ra * kDeg;
        phi = s.dec * kDeg;
      } else {
        // The horizon of the moment shown.
        const THorizontal hz = HorizonFromEquatorial(f.lat, f.lon, s.dec, s.ra, mjd, f.trueEquinox);
        lambda = -hz.Az * kDeg;
        phi = (f.refraction ? RefractTrueToApparent(10.0, 1010.0, hz.Alt) : hz.Alt) * kDeg;
      }
      const TProjected q = view.Project(lambda, phi, false);
      m_points[k] = {QPoint(f.cx + q.x, f.cy + q.y), q.visible};
    }
  }
  m_projected = true;
  m_projectedFrame = f;
}

void TSkyPath::Draw(QImage& picture, const TMapFrame& f) {
  if (!m_set || m_computed == 0) return;
  Project(f);
  QPainter p(&picture);
  p.setPen(Qt::white);
  p.setBrush(Qt::NoBrush);

  // The line: one polyline per run of visible points.
  QPolygon run;
  const auto flush = [&] {
    if (run.size() >= 2) p.drawPolyline(run);
    run.clear();
  };
  for (size_t k = 0; k < m_computed; ++k) {
    if (!m_points[k].visible) {
      flush();
      continue;
    }
    run.append(m_points[k].p);
  }
  flush();

  if (!m_request.dates) return;
  // Dots on the first of each month and on every fifth day, date marks on
  // the first day of the path and of each month, thinned out so that they
  // do not crowd each other.
  p.setFont(MapFont());
  const QFontMetrics metrics(p.font());
  QPoint lastDot(picture.width(), 0), lastMark(picture.width(), 0);
  const auto distance = [](QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); };
  for (size_t k = 0; k < m_computed; ++k) {
    const TPathSample& s = m_samples[k];
    if (s.moment.hour != 0 || !m_points[k].visible) continue;
    const QPoint pt = m_points[k].p;
    const TCalendarDate date = CalendarFromJulianDay(s.moment.day);
    if (date.Day == 1 || (date.Day % 5 == 0 && distance(pt, lastDot) > 20)) {
      p.drawEllipse(QRect(pt.x() - 2, pt.y() - 2, 4, 4));
      lastDot = pt;
    }
    if (s.moment.day == m_request.firstDay || (date.Day == 1 && distance(pt, lastMark) > 50)) {
      const int direction = pt.x() < lastMark.x() ? 1 : -1;
      p.drawLine(pt.x(), pt.y() + direction, pt.x(), pt.y() + 11 * direction);
      int top = pt.y() + 11 * direction;
      if (direction < 0) top -= 12;
      const QString text = QString::asprintf("%.2d.%.2d.%.4d", date.Day, date.Month, date.Year);
      p.drawText(QRect(pt.x() - 25, top, metrics.horizontalAdvance(text) + 2, metrics.height()),
                 Qt::AlignLeft | Qt::AlignTop, text);
      lastMark = pt;
    }
  }
}

TSkyPath& MapPath() {
  static TSkyPath path;
  return path;
}

bool SledVis(TSkyPath& path, QImage& picture, const TMapFrame& f, unsigned char e) {
  if (!TrailOn) return true;
  if (!path.Compute(AstroTr, GeoSch, GeoDolg, [e] { return DrawEpoch != e; })) return false;
  if (DrawEpoch != e) return false;
  path.Draw(picture, f);
  return true;
}
