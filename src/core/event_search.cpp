#include "core/event_search.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/astro_constants.h"
#include "core/scalar_math.h"

namespace {

// The refinements converge in a handful of passes; the cap only keeps a
// pathological function (noise, NaN) from looping for ever.
constexpr int kMaxPasses = 60;

bool Inside(double x, double lo, double hi) { return x >= lo && x <= hi; }

bool NearAny(double r, double a, double b, double c, double tol) {
  return std::fabs(r - a) < tol || std::fabs(r - b) < tol || std::fabs(r - c) < tol;
}

}  // namespace

TParabola ParabolaThrough(double x1, double y1, double x2, double y2, double x3, double y3) {
  TParabola p;
  p.Root1 = p.Root2 = p.Xe = x1 - 1.0;
  // Fitted about x2: the searches pass Julian days (~2.4e6), whose squares
  // would swallow the differences that carry the curvature.
  const double o = x2;
  const double u1 = x1 - o, u2 = 0.0, u3 = x3 - o;
  const double d = u1 * u1 * (u3 - u2) + u2 * u2 * (u1 - u3) + u3 * u3 * (u2 - u1);
  if (d == 0.0 || x2 == x1) return p;
  const double a = (y1 * (u3 - u2) + y2 * (u1 - u3) + y3 * (u2 - u1)) / d;
  // A straight line has no vertex, and its single root is not what the
  // callers look for: report neither.
  if (a == 0.0 || !std::isfinite(a)) return p;
  const double b = (y2 - y1 - a * (u2 * u2 - u1 * u1)) / (u2 - u1);
  const double c = y1 - a * u1 * u1 - b * u1;
  p.Xe = o - b / (2.0 * a);
  const double disc = b * b - 4.0 * a * c;
  if (!(disc >= 0.0)) return p;
  // The cancelling root is taken from the product of the roots (c / a), so
  // that a nearly straight parabola keeps an accurate near root.
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  double r1 = q / a;
  double r2 = q != 0.0 ? c / q : r1;
  if (r2 < r1) std::swap(r1, r2);
  p.Root1 = o + r1;
  p.Root2 = o + r2;
  return p;
}

TSearchResult RefineExtremum(TRealFunction f, double x1, double y1, double x2, double y2, double x3, double y3) {
  TSearchResult res;
  res.kind = (y2 < y1 && y2 < y3) ? kSearchMinimum : (y2 > y1 && y2 > y3) ? kSearchMaximum : kSearchNone;
  res.x = x2;
  res.value = y2;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double xe = ParabolaThrough(x1, y1, x2, y2, x3, y3).Xe;
    if (!Inside(xe, x1, x3)) return res;
    const double v = f(xe);
    if (NearAny(xe, x1, x2, x3, kSearchSecondDays)) {
      res.x = xe;
      res.value = v;
      return res;
    }
    // Narrow towards the side where the function changes less: the vertex
    // lies nearer to it.
    const double w = std::fabs(y3 - y2) >= std::fabs(y1 - y2) ? x3 - xe : xe - x1;
    x1 = xe - 0.25 * w;
    x3 = xe + 0.25 * w;
    y1 = f(x1);
    y3 = f(x3);
    x2 = xe;
    y2 = v;
    // Should a later vertex leave its bracket, the best moment known is this one.
    res.x = xe;
    res.value = v;
  }
  return res;
}

int QuadrantOf(double a) {
  a = Modulo(a, kTwoPi);
  if (a < 0.5 * kPi) return 0;
  if (a < kPi) return 1;
  if (a < 1.5 * kPi) return 2;
  return 3;
}

bool CrossesBoundary(int q, double a1, double a2, double a3) {
  const int q1 = QuadrantOf(a1), q2 = QuadrantOf(a2), q3 = QuadrantOf(a3);
  if (q >= 1 && q <= 3) {
    const auto near = [q](int qi) { return qi == q - 1 || qi == q; };
    return near(q1) && near(q2) && near(q3) && (std::abs(q2 - q1) == 1 || std::abs(q2 - q3) == 1);
  }
  if (q == 0) {
    const auto near = [](int qi) { return qi == 3 || qi == 0; };
    return near(q1) && near(q2) && near(q3) && (std::abs(q2 - q1) == 3 || std::abs(q2 - q3) == 3);
  }
  return false;
}

TSearchResult RefineAngleCrossing(TRealFunction f, double target, bool wrap, double x1, double y1, double x2,
                                  double y2, double x3, double y3) {
  const auto residual = [target, wrap](double y) {
    double r = y - target;
    if (wrap && r > kPi) r -= kTwoPi;
    return r;
  };
  y1 = residual(y1);
  y2 = residual(y2);
  y3 = residual(y3);
  TSearchResult res;
  res.kind = (y1 < y2 && y2 < y3) ? kSearchIncreasing : (y1 > y2 && y2 > y3) ? kSearchDecreasing : kSearchNone;
  res.x = x2;
  res.value = y2;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const TParabola p = ParabolaThrough(x1, y1, x2, y2, x3, y3);
    const double r = Inside(p.Root2, x1, x3) ? p.Root2 : p.Root1;
    if (!Inside(r, x1, x3)) return res;
    const double v = residual(f(r));
    if (NearAny(r, x1, x2, x3, kSearchSecondDays)) {
      res.x = r;
      res.value = v;
      return res;
    }
    // A new bracket centred on the root, inside the half that changes sign.
    if (y1 * y2 < 0.0 && x1 < r && r < x2) {
      const double d1 = r - x1, d2 = x2 - r;
      if (d1 < d2) {
        x3 = r + d1;
        y3 = residual(f(x3));
      } else {
        x1 = r - d2;
        y1 = residual(f(x1));
        x3 = x2;
        y3 = y2;
      }
    } else if (y2 * y3 < 0.0 && x2 < r && r < x3) {
      const double d1 = r - x2, d2 = x3 - r;
      if (d1 < d2) {
        x1 = x2;
        y1 = y2;
        x3 = r + d1;
        y3 = residual(f(x3));
      } else {
        x1 = r - d2;
        y1 = residual(f(x1));
      }
    } else {
      return res;
    }
    x2 = r;
    y2 = v;
    res.x = r;
    res.value = v;
  }
  return res;
}
