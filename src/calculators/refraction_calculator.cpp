#include "calculators/refraction_calculator.h"

#include <QStringList>

#include <cmath>
#include <numbers>

#include "calculators/calculator_inputs.h"
#include "calculators/value_texts.h"
#include "core/refraction.h"

QString RefractionInputFault(const TRefractionInput& in) {
  const double altitude = in.Altitude * 180 / std::numbers::pi;
  if (!(altitude >= kRefractionLowestAltitude && altitude <= 90))
    return QStringLiteral("Значение \"Исходная высота объекта\" должно быть в пределах от -2° до 90°: формулы "
                          "рефракции верны от зенита до 2° под горизонтом!");
  QString f = RangeFault(QStringLiteral("Температура"), in.Temperature, kRefractionLowestTemperature,
                         kRefractionHighestTemperature, QStringLiteral(" °C (воздух у поверхности Земли)"));
  if (!f.isEmpty()) return f;
  const double p = in.PressureInMm ? in.PressureMm : in.PressureHpa;
  const double top = in.PressureInMm ? kRefractionHighestPressureMm : kRefractionHighestPressureHpa;
  if (!(p > 0 && p <= top))
    return QStringLiteral("Значение \"Атмосферное давление\" должно быть больше 0 и не больше %1 %2!")
        .arg(LimitText(top), in.PressureInMm ? QStringLiteral("мм. рт. ст.") : QStringLiteral("мбар (гПа)"));
  return QString();
}

TRefractionResult SolveRefraction(const TRefractionInput& in) {
  TRefractionResult r;
  if (in.PressureInMm) {
    r.PressureMm = in.PressureMm;
    r.PressureHpa = in.PressureMm * kHpaPerMmHg;
  } else {
    r.PressureHpa = in.PressureHpa;
    r.PressureMm = in.PressureHpa / kHpaPerMmHg;
  }
  r.Error = RefractionInputFault(in);
  if (!r.Error.isEmpty()) return r;
  r.Apparent = RefractTrueToApparent(in.Temperature, r.PressureHpa, in.Altitude);
  r.ApparentCorrection = r.Apparent - in.Altitude;
  r.True = RefractApparentToTrue(in.Temperature, r.PressureHpa, in.Altitude);
  r.TrueCorrection = in.Altitude - r.True;
  for (double v : {r.Apparent, r.True, r.PressureMm, r.PressureHpa})
    if (!std::isfinite(v)) {
      r.Error = kResultNotFinite;
      return r;
    }
  r.Ok = true;
  return r;
}

QString RefractionValueLine(bool correction, double x) {
  return ValueLine(correction ? QStringLiteral("dh") : QStringLiteral("h "), kDegreeMark, x);
}

QString RefractionText(const TRefractionResult& r, bool apparent, bool trueAltitude) {
  if (!r.Ok) return r.Error;
  QStringList lines;
  if (apparent)
    lines << QStringLiteral("Видимая высота объекта:") << RefractionValueLine(false, r.Apparent)
          << QStringLiteral("Поправка за рефракцию:") << RefractionValueLine(true, r.ApparentCorrection);
  if (trueAltitude)
    lines << QStringLiteral("Истинная высота объекта:") << RefractionValueLine(false, r.True)
          << QStringLiteral("Поправка за рефракцию:") << RefractionValueLine(true, r.TrueCorrection);
  return lines.join(QStringLiteral("\r\n"));
}
