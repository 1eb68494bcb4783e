#include "calculators/refraction_calculator.h"

#include <QStringList>

#include "calculators/value_texts.h"
#include "core/refraction.h"

TRefractionResult SolveRefraction(const TRefractionInput& in) {
  TRefractionResult r;
  if (in.PressureInMm) {
    r.PressureMm = in.PressureMm;
    r.PressureHpa = in.PressureMm * kHpaPerMmHg;
  } else {
    r.PressureHpa = in.PressureHpa;
    r.PressureMm = in.PressureHpa / kHpaPerMmHg;
  }
  if (!(in.Temperature > -273.0)) {
    r.Error = QStringLiteral("Температура должна быть выше -273 °C!");
    return r;
  }
  r.Apparent = RefractTrueToApparent(in.Temperature, r.PressureHpa, in.Altitude);
  r.ApparentCorrection = r.Apparent - in.Altitude;
  r.True = RefractApparentToTrue(in.Temperature, r.PressureHpa, in.Altitude);
  r.TrueCorrection = in.Altitude - r.True;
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
