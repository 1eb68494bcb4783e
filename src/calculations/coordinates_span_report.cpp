#include "calculations/coordinates_span_report.h"

#include <algorithm>

#include "calculations/coordinates_report.h"
#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "common/text_numbers.h"
#include "core/astro_constants.h"
#include "core/horizon.h"
#include "theories/service/compute_object_coordinates.h"
#include "theories/service/star_place.h"

namespace {

constexpr double kOneSecond = 1.0 / 86400.0;

enum TFrame { frHelio = 0, frGeo = 1, frHor = 2 };

const char16_t* const kGroupTitles[3] = {u"Гелиоцентрические эклиптические координаты",
                                         u"Геоцентрические экваториальные координаты", u"Горизонтальные координаты"};
const char16_t* const kAngleNames[3][2] = {
    {u"Долгота", u"Широта"}, {u"Восхождение", u"Склонение"}, {u"Азимут", u"Высота"}};

int PairWidth(bool m, int wm, bool s, int ws, bool skobka) {
  return (m ? wm : 0) + (s ? (m ? 1 : 0) + ws + (m && skobka ? 2 : 0) : 0);
}

// Widths of the six pairs of a frame's columns.
struct TGroupLayout {
  int Pair[6] = {0, 0, 0, 0, 0, 0};
  int Width() const {
    int w = 0;
    for (int p : Pair)
      if (p != 0) w += p + 1;
    return w > 0 ? w - 1 : 0;
  }
};

TGroupLayout Layout(const T17& c, TFrame frame, const TResult17& r) {
  TGroupLayout g;
  const bool b = r.Skobka;
  g.Pair[0] = PairWidth(c.phi, frame == frHelio ? 14 : 12, c.a1, r.rad + 6, b);
  g.Pair[1] = PairWidth(c.theta, 13, c.a2, r.rad + 7, b);
  g.Pair[2] = PairWidth(c.r, r.ae + 8, c.a3, r.km + 14, b);
  g.Pair[3] = PairWidth(c.x, r.ae + 9, c.a4, r.km + 15, b);
  g.Pair[4] = PairWidth(c.y, r.ae + 9, c.a5, r.km + 15, b);
  g.Pair[5] = PairWidth(c.z, r.ae + 9, c.a6, r.km + 15, b);
  return g;
}

// The cells of one frame for one position v (km units when kmNative).
QString GroupCells(const T17& c, TFrame frame, const TResult17& r, const TVector3& v, bool kmNative) {
  const QString rad = QStringLiteral("рад");
  const QString ae = QStringLiteral("а.е.");
  const QString km = QStringLiteral("км");
  const bool b = r.Skobka;
  std::uint8_t carry = 0;
  QString s;
  if (c.phi) {
    const QString text = frame == frHelio ? DegreeFormText(v.phi) : HourFormText(v.phi);
    s += PadLeft(text, (frame == frHelio ? 14 : 12) + 1, u' ');
  }
  if (c.a1) {
    carry = 0;
    s += u' ' + ColumnNumber(1, r.rad, carry, c.phi && b, rad, v.phi);
  }
  if (c.theta) s += PadLeft(DegreeFormText(v.theta), 14, u' ');
  if (c.a2) {
    carry = 0;
    s += u' ' + ColumnNumber(2, r.rad, carry, c.theta && b, rad, v.theta);
  }
  const auto distance = [&](bool main, bool second, int intDigits, double value) {
    if (main) {
      carry = 0;
      s += u' ' + ColumnNumber(intDigits, r.ae, carry, false, ae, value);
    }
    if (second) {
      if (kmNative) carry = 0;
      s += u' ' + ColumnNumber(intDigits + 8, r.km, carry, main && b, km, kmNative ? value : value * kAuKm);
    }
  };
  distance(c.r, c.a3, 2, v.r);
  distance(c.x, c.a4, 3, v.x);
  distance(c.y, c.a5, 3, v.y);
  distance(c.z, c.a6, 3, v.z);
  return s.isEmpty() ? s : u' ' + s;
}

}  // namespace

TResult17 DefaultResult17() {
  TResult17 r;
  r.Geo.phi = true;
  r.Geo.theta = true;
  r.Geo.r = true;
  return r;
}

double CoordinateStep(double days, double timeOfDay) { return std::max(days + timeOfDay, kOneSecond); }

TResult17 ShownColumns(const TCoordinatesSpanInput& in) {
  const TBody body = in.Object.Body;
  const bool star = body == obStar;
  TResult17 res = in.Res;
  res.dt = std::max(res.dt, kOneSecond);
  if (body == obMoon) {
    for (T17* c : {&res.Geo, &res.Hor}) c->r = c->x = c->y = c->z = false;
  }
  if (star) {
    T17& h = res.Hor;
    h.r = h.a3 = h.x = h.a4 = h.y = h.a5 = h.z = h.a6 = false;
  }
  if (body == obSun || body == obMoon || star) res.Helio = T17{};
  if (body == obEarth || star) res.Geo = T17{};
  if (body == obEarth) res.Hor = T17{};
  return res;
}

QStringList BuildCoordinatesSpanReport(const TCoordinatesSpanInput& in, const TReportSink& sink,
                                       std::vector<TCoordinatesSpanRow>* rows) {
  QStringList lines;
  const auto add = [&](const QString& s) {
    lines << s;
    SinkLine(sink, s);
  };
  const TBody body = in.Object.Body;
  const bool star = body == obStar;
  TResult17 res = ShownColumns(in);
  T17* cols[3] = {&res.Helio, &res.Geo, &res.Hor};
  // The frames the object has values in.
  const bool shown[3] = {body != obSun && body != obMoon && !star, body != obEarth && !star, body != obEarth};

  const TCalcInput& c = in.Input;
  add(LocalTimeLine(c.TimeZone));
  add(ObjectLine(in.Object.DisplayName));
  if (star) {
    std::uint8_t carry = 0;
    add(QStringLiteral("Экваториальные координаты: Восхождение: ") +
        PadLeft(HourFormText(in.Object.StarRA, true), 13, u' ') + u' ' +
        ColumnNumber(1, res.rad, carry, res.Skobka, QStringLiteral("рад"), in.Object.StarRA));
    carry = 0;
    add(QStringLiteral("                           Склонение:  ") +
        PadLeft(DegreeFormText(in.Object.StarDec), 14, u' ') + u' ' +
        ColumnNumber(1, res.rad, carry, res.Skobka, QStringLiteral("рад"), in.Object.StarDec));
  }
  add(QString());

  const int dateWidth = DateTimeColumnWidth(in.WithWeekday);
  QString head1 = CenterText(QStringLiteral("Дата и время"), 0, dateWidth);
  QString head2(dateWidth, u' ');
  for (int f = 0; f < 3; ++f) {
    if (!shown[f]) continue;
    const TGroupLayout g = Layout(*cols[f], static_cast<TFrame>(f), res);
    if (g.Width() != 0) head1 += CenterText(QString::fromUtf16(kGroupTitles[f]), 2, g.Width());
    if (g.Pair[0] != 0 || g.Pair[1] != 0) head2 += u' ';
    for (int k = 0; k < 2; ++k)
      if (g.Pair[k] != 0) head2 += CenterText(QString::fromUtf16(kAngleNames[f][k]), 1, g.Pair[k]);
    const char16_t* const others[4] = {u"Расстояние", u"X", u"Y", u"Z"};
    for (int k = 0; k < 4; ++k)
      if (g.Pair[k + 2] != 0) head2 += CenterText(QString::fromUtf16(others[k]), 1, g.Pair[k + 2]);
  }
  add(head1);
  add(head2);
  add(QString());

  TLongRunGuard guard(sink, c.StartJD, c.EndJD, res.dt);
  const TVector3 starDirection = VecFromPolar(TSpherical{in.Object.StarRA, in.Object.StarDec, 1.0});
  double jd = c.StartJD;
  do {
    TVector3 v[3];
    const double deltaT = CalcDeltaT(in.AutoDeltaT, in.FixedDeltaT, jd);
    if (star) {
      // The catalogue's place carried to the moment as the bodies are.
      const TVector3 place = ApplyStarPlace(StarPlaceTransform(in.Options, jd + deltaT / 86400.0), starDirection);
      v[frHor] = HorizonVector(place, c.Latitude, c.Longitude, jd - 2400000.5, in.Options.Nut);
    } else {
      ComputeObjectCoordinates(in.Options, body, c.Latitude, c.Longitude, deltaT, jd, jd, v[frHelio], v[frGeo],
                               v[frHor]);
    }
    QString row = ReportDateTimeText(jd + c.TimeZone / 24, true, in.WithWeekday);
    for (int f = 0; f < 3; ++f)
      if (shown[f]) row += GroupCells(*cols[f], static_cast<TFrame>(f), res, v[f], body == obMoon && f != frHelio);
    add(row);
    if (rows) rows->push_back({jd + c.TimeZone / 24, v[frHelio], v[frGeo], v[frHor]});
    jd += res.dt;
    if (!SinkProcessEvents(sink) || guard.AfterStep(add)) break;
  } while (jd <= c.EndJD);
  return lines;
}
