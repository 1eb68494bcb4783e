/*
 * Solves the relation between the synodic, sidereal and Earth's periods for whichever of the three
 * is sought. The pair u, v has no fixed meaning: the target decides which period each one is, and
 * SynodicInputName holds that order for the checks and the captions alike. SolveSynodicPeriod
 * first refuses inputs that contradict the configuration, then divides, and reports through the
 * result structure. SynodicResultText turns that structure into the line to show.
 */
#include "calculators/synodic_period.h"

#include <cmath>

#include "calculators/calculator_inputs.h"
#include "common/text_numbers.h"

// A symbol other than S and P gets the caption of T.
QString SynodicQuantityCaption(const QString& symbol) {
  if (symbol == u'S') return QStringLiteral("Синодический период планеты, S");
  if (symbol == u'P') return QStringLiteral("Сидерический период планеты, P");
  return QStringLiteral("Сидерический период Земли, T");
}

namespace {

// Returns the first fault found, or an empty text. Positivity is tested before order, so the order
// messages concern positive periods. Outer with T sought and inner with P sought have no order
// test, because their denominator is the sum u + v. The comparisons are strict, so equal periods
// pass on to the zero denominator.
QString RangeOfPeriods(TSynodicConfiguration config, TSynodicTarget target, double u, double v) {
  for (int i = 0; i < 2; ++i) {
    const QString f = PositiveFault(SynodicQuantityCaption(SynodicInputName(target, i)), i == 0 ? u : v);
    if (!f.isEmpty()) return f;
  }
  if (config == scOuter) {
    if (target == stSynodic && u < v)
      return QStringLiteral("Внешняя планета обращается вокруг Солнца медленнее Земли: значение \"P\" должно быть "
                            "больше значения \"T\"!");
    if (target == stSidereal && u < v)
      return QStringLiteral("Синодический период внешней планеты длиннее периода Земли: значение \"S\" должно "
                            "быть больше значения \"T\"!");
  } else {
    if (target == stSynodic && u > v)
      return QStringLiteral("Внутренняя планета обращается вокруг Солнца быстрее Земли: значение \"P\" должно быть "
                            "меньше значения \"T\"!");
    if (target == stEarth && v < u)
      return QStringLiteral("Синодический период внутренней планеты длиннее её сидерического периода: значение "
                            "\"S\" должно быть больше значения \"P\"!");
  }
  return QString();
}

}  // namespace

TSynodicResult SolveSynodicPeriod(TSynodicConfiguration config, TSynodicTarget target, double u, double v) {
  TSynodicResult fault;
  fault.Error = RangeOfPeriods(config, target, u, v);
  if (!fault.Error.isEmpty()) {
    fault.InputFault = true;
    return fault;
  }
  // Outer planet, 1/T - 1/P = 1/S: S = uv/(u - v), P = uv/(u - v), T = uv/(u + v).
  // Inner planet, 1/P - 1/T = 1/S: S = uv/(v - u), P = uv/(u + v), T = uv/(v - u).
  double den = 0;
  // Outer planet, S sought, P = 12 and T = 1: den = 11 and S = 12 / 11, about 1.0909.
  if (config == scOuter)
    den = target == stEarth ? u + v : u - v;
  else
    den = target == stSidereal ? u + v : v - u;
  TSynodicResult r;
  // Ok stays false and Error stays empty here; SynodicResultText reads that pair as the division
  // by zero.
  if (den == 0) return r;
  r.Value = u * v / den;
  // Positive periods give a positive one; 0 or infinity is the arithmetic's.
  if (!std::isfinite(r.Value) || !(r.Value > 0)) {
    // The product can leave the range of double though both inputs are finite: 1e200 * 1e200
    // becomes infinity.
    r.Value = 0;
    r.Error = kResultNotFinite;
    return r;
  }
  r.Ok = true;
  return r;
}

QString SynodicInputName(TSynodicTarget target, int input) {
  // Rows follow the values of TSynodicTarget, columns the order of u and v.
  static const char* const names[3][2] = {{"P", "T"}, {"S", "T"}, {"P", "S"}};
  return QString::fromLatin1(names[target][input == 0 ? 0 : 1]);
}

QString SynodicTargetName(TSynodicTarget target) {
  static const char* const names[3] = {"S", "P", "T"};
  return QString::fromLatin1(names[target]);
}

QString SynodicResultText(TSynodicTarget target, const TSynodicResult& r) {
  if (!r.Error.isEmpty()) return r.Error;
  return SynodicTargetName(target) + QStringLiteral(" = ") +
         (r.Ok ? FloatToText(r.Value) : QStringLiteral("нет, т.к. деление на 0"));
}
