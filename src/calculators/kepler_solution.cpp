#include "kepler_solution.h"

#include <cmath>
#include <numbers>

#include "common/text_numbers.h"

QString RefusalCosAbove1(const QString& angle) {
  return QStringLiteral("нет, т.к. cos(%1) > 1").arg(angle);
}

QString RefusalSinAbove1(const QString& angle) {
  return QStringLiteral("нет, т.к. sin(%1) > 1").arg(angle);
}

namespace {

const QString* FirstRefusal(const TKeplerQty& a, const TKeplerQty& b) {
  if (!a.Ok()) return &a.Refusal;
  if (!b.Ok()) return &b.Refusal;
  return nullptr;
}

// A computed value: refused when the arithmetic left the finite numbers.
TKeplerQty Computed(double v) { return std::isfinite(v) ? Qty(v) : Refused(kRefusalTooLarge); }

}  // namespace

TKeplerQty operator+(const TKeplerQty& a, const TKeplerQty& b) {
  if (const QString* r = FirstRefusal(a, b)) return Refused(*r);
  return Computed(a.Value + b.Value);
}

TKeplerQty operator-(const TKeplerQty& a, const TKeplerQty& b) {
  if (const QString* r = FirstRefusal(a, b)) return Refused(*r);
  return Computed(a.Value - b.Value);
}

TKeplerQty operator*(const TKeplerQty& a, const TKeplerQty& b) {
  if (const QString* r = FirstRefusal(a, b)) return Refused(*r);
  return Computed(a.Value * b.Value);
}

TKeplerQty operator-(const TKeplerQty& a) {
  if (!a.Ok()) return a;
  return Qty(-a.Value);
}

TKeplerQty operator/(const TKeplerQty& a, const TKeplerQty& b) {
  if (const QString* r = FirstRefusal(a, b)) return Refused(*r);
  if (b.Value == 0) return Refused(kRefusalDivision);
  return Computed(a.Value / b.Value);
}

TKeplerQty Sqrt(const TKeplerQty& a) {
  if (!a.Ok()) return a;
  if (a.Value < 0) return Refused(kRefusalNegativeRoot);
  return Computed(std::sqrt(a.Value));
}

TKeplerQty Cbrt(const TKeplerQty& a) {
  if (!a.Ok()) return a;
  return Computed(std::cbrt(a.Value));
}

TKeplerQty Sqr(const TKeplerQty& a) { return a * a; }
TKeplerQty Cube(const TKeplerQty& a) { return a * a * a; }

TKeplerQty Acos(const TKeplerQty& x, const QString& angle) {
  if (!x.Ok()) return x;
  if (std::fabs(x.Value) > 1) return Refused(RefusalCosAbove1(angle));
  return Qty(std::acos(x.Value));
}

TKeplerQty Asin(const TKeplerQty& x, const QString& angle) {
  if (!x.Ok()) return x;
  if (std::fabs(x.Value) > 1) return Refused(RefusalSinAbove1(angle));
  return Qty(std::asin(x.Value));
}

QString QtyText(const TKeplerQty& q) { return q.Ok() ? FloatToText(q.Value) : q.Refusal; }

QString AngleText(const TKeplerQty& q) {
  if (!q.Ok()) return q.Refusal;
  const double degrees = q.Value * 180 / std::numbers::pi;
  return std::isfinite(degrees) ? FloatToText(degrees) + QStringLiteral("°") : kRefusalTooLarge;
}

QStringList SolutionText(const TKeplerSolution& s) {
  QStringList out = s.Messages;
  if (!s.Lines.empty()) out << QStringLiteral("Решение:");
  for (const TSolutionLine& l : s.Lines) {
    out << l.Heading;
    if (!l.Formula.isEmpty()) out << QStringLiteral("  ") + l.Formula;
    if (l.Second.isEmpty()) {
      out << QStringLiteral("  ") + l.Result;
    } else {
      out << QStringLiteral("  ") + l.Result + (l.SecondUsed ? QString() : QStringLiteral("  (*)"));
      out << QStringLiteral("  ") + l.Second + (l.SecondUsed ? QStringLiteral("  (*)") : QString());
    }
  }
  if (!s.Answer.isEmpty()) {
    out << QStringLiteral("Ответ:");
    out << s.Answer;
  }
  return out;
}
