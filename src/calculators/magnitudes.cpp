#include "calculators/magnitudes.h"

#include <cmath>

#include "calculators/calculator_inputs.h"
#include "common/text_numbers.h"

double MagnitudeStep() { return std::pow(10.0, 0.4); }

double UnitsPerParsec(TDistanceUnit unit) {
  switch (unit) {
    case duLightYear: return kLightYearsPerParsec;
    case duAu: return kAuPerParsec;
    case duKm: return kKmPerParsec;
    case duParsec: break;
  }
  return 1.0;
}

namespace {

// positive: a distance, a parallax or a luminosity, which 0 cannot be.
TMagnitudeResult Value(double v, bool positive = false) {
  TMagnitudeResult r;
  if (!std::isfinite(v) || (positive && !(v > 0))) {
    r.Error = kResultNotFinite;
    return r;
  }
  r.Ok = true;
  r.Value = v;
  return r;
}

TMagnitudeResult Fault(const QString& text) {
  TMagnitudeResult r;
  r.Error = text;
  r.InputFault = true;
  return r;
}

const QString kDistanceFault = QStringLiteral("Расстояние до звезды должно быть больше нуля!");
const QString kParallaxFault = QStringLiteral("Параллакс звезды должен быть больше нуля!");

}  // namespace

TMagnitudeResult SolveMagnitude(TMagnitudeChoice choice, bool parallax, TDistanceUnit unit, double first,
                                double second) {
  switch (choice) {
    case mcAbsolute:
    case mcApparent: {
      const double sign = choice == mcAbsolute ? 1.0 : -1.0;  // M = m + 5 ..., m = M - 5 ...
      if (parallax) {
        if (!(second > 0)) return Fault(kParallaxFault);
        return Value(first + sign * (5 + 5 * std::log10(second)));
      }
      if (!(second > 0)) return Fault(kDistanceFault);
      return Value(first + sign * (5 - 5 * std::log10(second / UnitsPerParsec(unit))));
    }
    case mcDistance:
      if (parallax) return Value(std::pow(10.0, 0.2 * (first - second) - 1), true);
      return Value(std::pow(10.0, 1 + 0.2 * (first - second)) * UnitsPerParsec(unit), true);
  }
  return Fault(QString());
}

TMagnitudeResult SolveLuminosity(TLuminosityChoice choice, double value) {
  if (choice == lcLuminosity) return Value(std::pow(MagnitudeStep(), 5 - value), true);
  if (!(value > 0)) return Fault(QStringLiteral("Светимость звезды должна быть больше нуля!"));
  return Value(5 - 2.5 * std::log10(value));
}

std::optional<double> ReciprocalParsec(double x) {
  if (x == 0 || !std::isfinite(1 / x)) return std::nullopt;
  return 1 / x;
}

QString MagnitudeFormula(TMagnitudeChoice choice, bool parallax) {
  switch (choice) {
    case mcAbsolute: return parallax ? QStringLiteral("M = m + 5 + 5 lg p") : QStringLiteral("M = m + 5 — 5 lg D");
    case mcApparent: return parallax ? QStringLiteral("m = M — 5 — 5 lg p") : QStringLiteral("m = M — 5 + 5 lg D");
    case mcDistance: return parallax ? QStringLiteral("p = 10") : QStringLiteral("D = 10");
  }
  return QString();
}

QString LuminosityFormula(TLuminosityChoice choice) {
  return choice == lcLuminosity ? QStringLiteral("L = 2,512") : QStringLiteral("M = 5 — 2,5 lg L");
}

QString MagnitudeReferenceText() {
  const QString q = QStringLiteral("\"");
  return QStringLiteral("Справочно:\r\n2,512 — 10 в степени 0,4 = ") + FloatToText(MagnitudeStep()) +
         QStringLiteral("\r\n") + QStringLiteral("1 радиан = 180/пи * 3600") + q + QStringLiteral(" = ") +
         FloatToText(kAuPerParsec) + q + QStringLiteral("\r\n") + QStringLiteral("1 а.е. = ") +
         QStringLiteral("149597870") + QStringLiteral(" км\r\n") + QStringLiteral("1 парсек = ") +
         FloatToText(kAuPerParsec) + QStringLiteral(" а.е. = ") + FloatToText(kKmPerParsec) +
         QStringLiteral(" км\r\n") + QStringLiteral("1 парсек = ") + FloatToText(kKmPerParsec) +
         QStringLiteral(" / (300000 * 365,25*24*3600) = ") + FloatToText(kLightYearsPerParsec) +
         QStringLiteral(" св. лет");
}
