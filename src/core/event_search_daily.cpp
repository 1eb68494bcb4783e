#include "core/event_search_daily.h"

#include <algorithm>
#include <cmath>

#include "core/astro_constants.h"
#include "core/event_search.h"
#include "core/horizon.h"
#include "core/scalar_math.h"
#include "core/sidereal_time.h"
#include "core/topocentric.h"

namespace {

// One second in hours: the tolerance of the daily refinements.
constexpr double kSecondHours = 1.0 / 3600.0;
// Each pass at least halves the bracket, so a dozen passes reach a second;
// the cap only guards against a source that returns nonsense.
constexpr int kMaxPasses = 60;

bool Inside(double x, double lo, double hi) { return x >= lo && x <= hi; }

bool NearAny(double r, double a, double b, double c) {
  return std::fabs(r - a) < kSecondHours || std::fabs(r - b) < kSecondHours || std::fabs(r - c) < kSecondHours;
}

TVector3 FixedDirection(const void* context, double) { return *static_cast<const TVector3*>(context); }

// Topocentric altitude (radians) reported with a found event.
double ReportedAltitude(const TDaySearch& s, double hour) {
  const double sinAlt = SinAltitude(s.Body, true, s.Lat, s.Lon, hour, s.Jd0).SinAlt;
  return std::asin(std::clamp(sinAlt, -1.0, 1.0));
}

// Hour angle minus the target, into [-pi, pi).
double ReducedAngle(double angle, double target) {
  double r = Modulo(angle - target, kTwoPi);
  if (r >= kPi) r -= kTwoPi;
  return r;
}

}  // namespace

TEquatorialSource FixedDirectionSource(const TVector3* direction) {
  return TEquatorialSource{&FixedDirection, direction, 0.0};
}

double AltitudeThreshold(TBody body) {
  switch (body) {
    case obMoon:
      return (8.0 / 60.0) * kRadPerDeg;
    case obSun:
      return (-50.0 / 60.0) * kRadPerDeg;
    case obCivilTwilight:
      return -6.0 * kRadPerDeg;
    case obNauticalTwilight:
      return -12.0 * kRadPerDeg;
    case obAstroTwilight:
      return -18.0 * kRadPerDeg;
    default:
      return (-34.0 / 60.0) * kRadPerDeg;
  }
}

TAltitudeSample SinAltitude(const TEquatorialSource& body, bool parallax, double lat, double lon, double hour,
                            double jd0) {
  const double t = jd0 + hour / 24.0;
  const double mjd = t - kJdMinusMjd;
  TVector3 geo = body.Position(body.Context, t);
  if (parallax && body.KmPerUnit > 0.0) {
    // Only the direction is used below, so the km vector needs no scaling back.
    geo = Topocentric(VecScale(geo, body.KmPerUnit), lat, lon, mjd, body.TrueEquinox);
  }
  const double hourAngle = GreenwichSiderealTime(mjd, body.TrueEquinox) + lon - geo.phi;
  const THorizontal h = EquToHorizon(geo.theta, hourAngle, lat);
  return TAltitudeSample{std::sin(h.Alt), h.Az, Modulo(hourAngle, kTwoPi)};
}

TAltitudeSample ResidualAt(const TDaySearch& s, double hour) {
  TAltitudeSample a = SinAltitude(s.Body, false, s.Lat, s.Lon, hour, s.Jd0);
  a.SinAlt -= s.SinH0;
  return a;
}

TDailyEventHit RefineRiseSet(const TDaySearch& s, double e, double xL, double yL, double xM, double yM, double xR,
                             double yR) {
  TDailyEventHit hit;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double ye = ResidualAt(s, e).SinAlt;
    if (yL * ye < 0.0) {
      hit.Kind = ye > 0.0 ? deRise : deSet;
    } else if (ye * yR < 0.0) {
      hit.Kind = ye > 0.0 ? deSet : deRise;
    } else {
      hit.Kind = deNone;
    }
    hit.Hour = e;
    if (e == xM) return hit;
    // The half of the bracket on e's side, unless the sign change lies in
    // the other half: an estimate near the middle point would otherwise
    // leave the crossing outside and come back unrefined (some 12 s off).
    const bool changeLeft = yL * yM < 0.0, changeRight = yM * yR < 0.0;
    bool left = e < xM;
    if (left && !changeLeft && changeRight) left = false;
    if (!left && !changeRight && changeLeft) left = true;
    const double bx1 = left ? xL : xM, by1 = left ? yL : yM;
    const double bx2 = left ? xM : xR, by2 = left ? yM : yR;
    const TParabola p = ParabolaThrough(bx1, by1, e, ye, bx2, by2);
    double root;
    if (Inside(p.Root1, bx1, bx2)) {
      root = p.Root1;
    } else if (Inside(p.Root2, bx1, bx2)) {
      root = p.Root2;
    } else {
      return hit;
    }
    if (NearAny(root, bx1, e, bx2)) {
      hit.Hour = root;
      return hit;
    }
    // Next pass on the bracket's ends and e, in order of time (e may lie
    // just outside the bracket when the other half was taken).
    if (e < bx1) {
      xL = e, yL = ye, xM = bx1, yM = by1, xR = bx2, yR = by2;
    } else if (e > bx2) {
      xL = bx1, yL = by1, xM = bx2, yM = by2, xR = e, yR = ye;
    } else {
      xL = bx1, yL = by1, xM = e, yM = ye, xR = bx2, yR = by2;
    }
    e = root;
  }
  return hit;
}

TDailyEventHit RefineTransit(const TDaySearch& s, double target, double xL, double angleL, double xR, double angleR) {
  TDailyEventHit hit;
  const TDailyEventKind kind = target <= 0.5 * kPi ? deUpperTransit : deLowerTransit;
  double rL = ReducedAngle(angleL, target);
  double rR = ReducedAngle(angleR, target);
  const auto reducedAt = [&](double x) { return ReducedAngle(ResidualAt(s, x).HourAngle, target); };
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double xM = 0.5 * (xL + xR);
    const double rM = reducedAt(xM);
    const TParabola p = ParabolaThrough(xL, rL, xM, rM, xR, rR);
    // A parabola through ends of opposite sign always has a root between
    // them; none means the passage is not in the bracket, and the middle
    // point must not pass for a transit.
    double r;
    if (Inside(p.Root1, xL, xR)) {
      r = p.Root1;
    } else if (Inside(p.Root2, xL, xR)) {
      r = p.Root2;
    } else if (rL * rR < 0.0) {
      // The hour angle of a fixed star grows exactly linearly, and three
      // points on a straight line give the parabola no root: take the
      // straight line's own root.
      r = xL - rL * (xR - xL) / (rR - rL);
    } else {
      return hit;
    }
    if (NearAny(r, xL, xM, xR)) {
      hit.Kind = kind;
      hit.Hour = r;
      hit.Altitude = ReportedAltitude(s, r);
      return hit;
    }
    // A new bracket centred on r inside the half that changes sign.
    if (rL * rM < 0.0 && xL < r && r < xM) {
      const double d1 = r - xL, d2 = xM - r;
      if (d1 < d2) {
        xR = r + d1;
        rR = reducedAt(xR);
      } else {
        xL = r - d2;
        rL = reducedAt(xL);
        xR = xM;
        rR = rM;
      }
    } else if (rM * rR < 0.0 && xM < r && r < xR) {
      const double d1 = r - xM, d2 = xR - r;
      if (d1 < d2) {
        xL = xM;
        rL = rM;
        xR = r + d1;
        rR = reducedAt(xR);
      } else {
        xL = r - d2;
        rL = reducedAt(xL);
      }
    } else {
      return hit;  // not bracketed: no transit here
    }
  }
  return hit;
}

TDailyEventHit RefineAltitudeExtremum(const TDaySearch& s, double xe, double x1, double y1, double /*x2*/,
                                      double /*y2*/, double x3, double y3) {
  TDailyEventHit hit;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double ye = ResidualAt(s, xe).SinAlt;
    hit.Kind = (ye > y1 && ye > y3) ? deMaximum : (ye < y1 && ye < y3) ? deMinimum : deNone;
    hit.Hour = xe;
    const double n1 = xe - 0.25 * (xe - x1);
    const double n3 = xe + 0.25 * (x3 - xe);
    const double m1 = ResidualAt(s, n1).SinAlt;
    const double m3 = ResidualAt(s, n3).SinAlt;
    const double v = ParabolaThrough(n1, m1, xe, ye, n3, m3).Xe;
    if (!Inside(v, n1, n3)) break;
    if (NearAny(v, n1, xe, n3)) {
      hit.Hour = v;
      break;
    }
    x1 = n1, y1 = m1;
    x3 = n3, y3 = m3;
    xe = v;
  }
  if (hit.Kind != deNone) hit.Altitude = ReportedAltitude(s, hit.Hour);
  return hit;
}

bool RecordDailyEvent(TEventSlots& slots, double hour, double altitude) {
  if (!(hour >= 0.0 && hour < 24.0)) return false;
  if (slots.Count == 0) {
    slots.Hour[0] = hour;
    slots.Altitude[0] = altitude;
    slots.Count = 1;
    return true;
  }
  if (slots.Count == 1 && std::fabs(hour - slots.Hour[0]) > 0.5) {
    slots.Hour[1] = hour;
    slots.Altitude[1] = altitude;
    slots.Count = 2;
    return true;
  }
  return false;
}

TDailyEvents DailyEvents(const TEquatorialSource& body, double h0, double lat, double lon, double jd0) {
  const TDaySearch s{body, lat, lon, jd0, std::sin(h0)};
  TAltitudeSample prev = ResidualAt(s, -1.0);
  TAltitudeSample cur = ResidualAt(s, 0.0);
  const bool belowAtMidnight = cur.SinAlt <= 0.0;
  TEventSlots rise, set, upper, lower, maximum, minimum;
  const auto recordCrossing = [&](const TDailyEventHit& hit) {
    if (hit.Kind == deRise) RecordDailyEvent(rise, hit.Hour, 0.0);
    if (hit.Kind == deSet) RecordDailyEvent(set, hit.Hour, 0.0);
  };
  const auto y = [&](double hour) { return ResidualAt(s, hour).SinAlt; };

  for (int h = 0; h < 24; ++h) {
    const double H = h;
    const TAltitudeSample next = ResidualAt(s, H + 1.0);
    const double ym = prev.SinAlt, y0 = cur.SinAlt, yp = next.SinAlt;
    const TParabola p = ParabolaThrough(H - 1.0, ym, H, y0, H + 1.0, yp);

    if (Inside(p.Root1, H - 1.0, H + 1.0)) {
      double t = 0.5 * (p.Root1 + H + 1.0);
      if (H - 1.0 < p.Root2 && p.Root2 <= t) t = 0.5 * (p.Root1 + p.Root2);
      const double t2 = 0.5 * (H - 1.0 + t);
      recordCrossing(RefineRiseSet(s, p.Root1, H - 1.0, ym, t2, y(t2), t, y(t)));
    }
    if (Inside(p.Root2, H - 1.0, H + 1.0)) {
      double t = 0.5 * (H - 1.0 + p.Root2);
      if (H - 1.0 < p.Root1 && t <= p.Root1) t = 0.5 * (p.Root1 + p.Root2);
      const double t2 = 0.5 * (t + H + 1.0);
      recordCrossing(RefineRiseSet(s, p.Root2, t, y(t), t2, y(t2), H + 1.0, yp));
    }

    // The meridian is found on the hour angle, which grows steadily for
    // every body and every latitude; the azimuth would run the wrong way for
    // a culmination north of the zenith (or south of the nadir) and whirl
    // round near the zenith.
    if (cur.HourAngle > 1.5 * kPi && next.HourAngle < 0.5 * kPi) {
      const TDailyEventHit hit = RefineTransit(s, 0.0, H, cur.HourAngle, H + 1.0, next.HourAngle);
      if (hit.Kind != deNone) RecordDailyEvent(upper, hit.Hour, hit.Altitude);
    }
    if (cur.HourAngle < kPi && kPi < next.HourAngle) {
      const TDailyEventHit hit = RefineTransit(s, kPi, H, cur.HourAngle, H + 1.0, next.HourAngle);
      if (hit.Kind != deNone) RecordDailyEvent(lower, hit.Hour, hit.Altitude);
    }

    if (Inside(p.Xe, H - 1.0, H + 1.0)) {
      const TDailyEventHit hit = RefineAltitudeExtremum(s, p.Xe, H - 1.0, ym, H, y0, H + 1.0, yp);
      if (hit.Kind == deMaximum) RecordDailyEvent(maximum, hit.Hour, hit.Altitude);
      if (hit.Kind == deMinimum) RecordDailyEvent(minimum, hit.Hour, hit.Altitude);
    }

    prev = cur;
    cur = next;
  }

  const double missingCrossing = belowAtMidnight ? -2.0 : 2.0;
  const auto time = [](const TEventSlots& e, int i, double missing) {
    return e.Count > i ? e.Hour[i] / 24.0 : missing;
  };
  const auto alt = [](const TEventSlots& e, int i) { return e.Count > i ? e.Altitude[i] : 0.0; };
  TDailyEvents d;
  d.Rise = time(rise, 0, missingCrossing);
  d.UpperTransit = time(upper, 0, -2.0);
  d.Set = time(set, 0, missingCrossing);
  d.LowerTransit = time(lower, 0, -2.0);
  d.MaxTime = time(maximum, 0, -2.0);
  d.MinTime = time(minimum, 0, -2.0);
  d.MaxTime2 = time(maximum, 1, -2.0);
  d.MinTime2 = time(minimum, 1, -2.0);
  d.Rise2 = time(rise, 1, missingCrossing);
  d.UpperTransit2 = time(upper, 1, -2.0);
  d.Set2 = time(set, 1, missingCrossing);
  d.LowerTransit2 = time(lower, 1, -2.0);
  d.UpperTransitAlt = alt(upper, 0);
  d.LowerTransitAlt = alt(lower, 0);
  d.UpperTransit2Alt = alt(upper, 1);
  d.LowerTransit2Alt = alt(lower, 1);
  d.MaxAlt = alt(maximum, 0);
  d.MinAlt = alt(minimum, 0);
  d.MaxAlt2 = alt(maximum, 1);
  d.MinAlt2 = alt(minimum, 1);
  return d;
}
