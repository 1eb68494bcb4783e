#include "calculators/coordinate_conversion.h"


#include "calculators/calculator_inputs.h"
#include "calculators/julian_days.h"
#include "common/text_numbers.h"
#include "core/frames.h"
#include "core/number_text.h"
#include "core/precession.h"
#include "theories/mp/sun_position.h"

TStoredVector ConvertStoredVector(const TStoredVector& s, bool geocentric, bool equatorial, double epoch, double t) {
  TVector3 v = s.V;
  if (geocentric != s.Geocentric) {
    TVector3 sun = MatVec(PrecessionMatrixEcl(t, s.Epoch), SunPosition(t));
    if (s.Equatorial) sun = MatVec(EclToEquMatrix(s.Epoch), sun);
    v = geocentric ? VecAdd(v, sun) : VecSub(v, sun);
  }
  if (equatorial != s.Equatorial)
    v = MatVec(equatorial ? EclToEquMatrix(s.Epoch) : EquToEclMatrix(s.Epoch), v);
  if (epoch != s.Epoch)
    v = MatVec(equatorial ? PrecessionMatrixEqu(s.Epoch, epoch) : PrecessionMatrixEcl(s.Epoch, epoch), v);
  TStoredVector r;
  r.V = v;
  r.Geocentric = geocentric;
  r.Equatorial = equatorial;
  r.Epoch = epoch;
  return r;
}

QString FrameLine(bool geocentric, bool equatorial, double epoch) {
  QString year = QString::fromStdString(PadLeftText(FixedPointText(YearOfEpoch(epoch), 1), 5));
  year.replace(u'.', ReaderDecimalSeparator());
  return QStringLiteral("%1%2координаты, эпоха (равноденствие даты) - J%3")
      .arg(geocentric ? QStringLiteral("Геоцентрические ") : QStringLiteral("Гелиоцентрические "),
           equatorial ? QStringLiteral("экваториальные ") : QStringLiteral("эклиптические "), year);
}

QString EpochYearFault(double year) {
  return RangeFault(QStringLiteral("Эпоха (равноденствие даты)"), year, kCalendarFirstYear, kCalendarLastYear);
}
