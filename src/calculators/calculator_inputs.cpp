/*
 * Checks a number against a range or a sign and returns the refusal text; an empty string means
 * the number passed.
 */
#include "calculators/calculator_inputs.h"

#include <cmath>

#include "common/text_numbers.h"

namespace {

// Takes a field caption as it stands: "Dec: " is quoted as "Dec".
QString Bare(const QString& name) {
  QString n = name;
  while (n.endsWith(u':') || n.endsWith(u' ')) n.chop(1);
  return n;
}

}  // namespace

QString LimitText(double value) { return FloatToText(value); }

QString RangeFault(const QString& name, double value, double min, double max, const QString& unit) {
  // NaN fails both comparisons, so it is refused too; the bounds themselves pass.
  if (value >= min && value <= max) return QString();
  return QStringLiteral("Значение \"%1\" должно быть в пределах от %2 до %3%4!")
      .arg(Bare(name), LimitText(min), LimitText(max), unit);
}

QString PositiveFault(const QString& name, double value) {
  // +infinity passes the comparison with 0 and is stopped by isfinite.
  if (value > 0 && std::isfinite(value)) return QString();
  return QStringLiteral("Значение \"%1\" должно быть больше нуля!").arg(Bare(name));
}

QString NotNegativeFault(const QString& name, double value) {
  if (value >= 0 && std::isfinite(value)) return QString();
  return QStringLiteral("Значение \"%1\" не может быть отрицательным!").arg(Bare(name));
}
