#include "calculators/value_texts.h"

#include <cmath>
#include <numbers>

#include "common/text_angles.h"
#include "common/text_numbers.h"
#include "core/number_text.h"

QString NumberText25(double x) {
  if (!std::isfinite(x)) return PadLeft(kNotANumberText, 25, u' ');
  QString s = QString::fromStdString(PadLeftText(GeneralPointText(x, 18), 21));
  s.replace(u'.', ReaderDecimalSeparator());
  return PadLeft(s, 25, u' ');
}

QString AngleText15(QChar mark, double x) {
  const bool hours = mark == kHourMark;
  const QString units = QString(mark) + QStringLiteral("'\"");
  return PadLeft(FormatAngle(x, true, units, 2, u' ', 1, hours ? 12 : 180), 15, u' ');
}

QString ValueLine(const QString& prefix, QChar mark, double x) {
  return QStringLiteral("%1 = %2 (рад) = %3° = %4")
      .arg(prefix, NumberText25(x), NumberText25(x * 180.0 / std::numbers::pi), AngleText15(mark, x));
}

QString RecordText(const TVector3& v, bool withVelocity) {
  QString s = QStringLiteral("X   = %1\r\nY   = %2\r\nZ   = %3\r\n")
                  .arg(NumberText25(v.x), NumberText25(v.y), NumberText25(v.z));
  if (withVelocity)
    s += QStringLiteral("Vx  = %1\r\nVy  = %2\r\nVz  = %3\r\n")
             .arg(NumberText25(v.vx), NumberText25(v.vy), NumberText25(v.vz));
  s += ValueLine(QStringLiteral("Ra "), kHourMark, v.phi) + QStringLiteral("\r\n") +
       ValueLine(QStringLiteral("Dec"), kDegreeMark, v.theta) + QStringLiteral("\r\nR   = ") + NumberText25(v.r);
  return s;
}

QString ElementsText(double a, double lambda, double k, double h, double q, double p) {
  return QStringLiteral("a = %1\r\n%2\r\nk = %3\r\nh = %4\r\nq = %5\r\np = %6")
      .arg(NumberText25(a), ValueLine(QStringLiteral("l"), kDegreeMark, lambda), NumberText25(k), NumberText25(h),
           NumberText25(q), NumberText25(p));
}
