#include "calculators/synodic_period.h"

#include "common/text_numbers.h"

TSynodicResult SolveSynodicPeriod(TSynodicConfiguration config, TSynodicTarget target, double u, double v) {
  // Outer planet, 1/T - 1/P = 1/S: S = uv/(u - v), P = uv/(u - v), T = uv/(u + v).
  // Inner planet, 1/P - 1/T = 1/S: S = uv/(v - u), P = uv/(u + v), T = uv/(v - u).
  double den = 0;
  if (config == scOuter)
    den = target == stEarth ? u + v : u - v;
  else
    den = target == stSidereal ? u + v : v - u;
  TSynodicResult r;
  if (den == 0) return r;
  r.Ok = true;
  r.Value = u * v / den;
  return r;
}

QString SynodicInputName(TSynodicTarget target, int input) {
  static const char* const names[3][2] = {{"P", "T"}, {"S", "T"}, {"P", "S"}};
  return QString::fromLatin1(names[target][input == 0 ? 0 : 1]);
}

QString SynodicTargetName(TSynodicTarget target) {
  static const char* const names[3] = {"S", "P", "T"};
  return QString::fromLatin1(names[target]);
}

QString SynodicResultText(TSynodicTarget target, const TSynodicResult& r) {
  return SynodicTargetName(target) + QStringLiteral(" = ") +
         (r.Ok ? FloatToText(r.Value) : QStringLiteral("нет, т.к. деление на 0"));
}
