#include "calculations/report_format.h"

#include <algorithm>
#include <cmath>

#include "common/text_dates.h"
#include "core/number_text.h"
#include "common/text_numbers.h"

QString CenterText(const QString& s, int indent, int width) {
  QString out = s;
  if (out.size() < width) out = QString((width - out.size()) / 2, u' ') + out;
  out = PadRight(out, width, u' ');
  return QString(std::max(indent, 0), u' ') + out;
}

namespace {

// "d,ddddE-ddd": one digit, `decimals` more, at least three exponent digits.
QString ExponentText(double x, int decimals, QChar separator) {
  QString s = QString::fromStdString(ExponentPointText(x, decimals));
  const qsizetype e = s.indexOf(u'E');
  QString mantissa = s.left(e);
  QString exponent = s.mid(e + 1);
  const QChar sign = exponent.isEmpty() ? u'+' : exponent.at(0);
  QString digits = exponent.mid(1);
  while (digits.size() < 3) digits.prepend(u'0');
  mantissa.replace(u'.', separator);
  return mantissa + u'E' + sign + digits;
}

QString FixedText(double x, int decimals, QChar separator) {
  QString s = QString::fromStdString(FixedPointText(x, decimals));
  const qsizetype dot = s.indexOf(u'.');
  if (dot < 0) return s;
  s[dot] = separator;
  qsizetype k = s.size() - 1;
  while (k > dot && s.at(k) == u'0') s[k--] = u' ';
  if (k == dot) s[dot] = u' ';
  return s;
}

}  // namespace

QString ColumnNumber(int intDigits, int decimals, std::uint8_t& carry, bool brackets, const QString& unit,
                     double x) {
  const QChar separator = ReaderDecimalSeparator();
  QString s = (std::fabs(x) < 0.0001 && x != 0) ? ExponentText(x, decimals, separator)
                                                 : FixedText(x, decimals, separator);
  s = PadLeft(s, intDigits + decimals + 1 - carry, u' ');
  if (!unit.isEmpty()) s += u' ' + unit;
  if (brackets) s = u'(' + s + u')';
  int nominal = intDigits + decimals + 1;
  if (!unit.isEmpty()) nominal += static_cast<int>(unit.size()) + 1;
  if (s.size() > nominal) carry = static_cast<std::uint8_t>(std::min<qsizetype>(s.size() - nominal, 255));
  return s;
}

QString TimeZoneText(double timeZone) {
  return (timeZone >= 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) + FloatToText(std::fabs(timeZone));
}

QString DayTimeText(double dayFraction) {
  constexpr long long kMsPerDay = 86400000;
  double ms = std::nearbyint(dayFraction * static_cast<double>(kMsPerDay));
  if (!std::isfinite(ms)) ms = 0;
  long long m = static_cast<long long>(std::fmod(ms, static_cast<double>(kMsPerDay)));
  if (m < 0) m += kMsPerDay;
  const long long sec = m / 1000;
  return QString::asprintf("%.2lld:%.2lld:%.2lld", sec / 3600, sec / 60 % 60, sec % 60);
}

QString ReportDateTimeText(double localJd, bool withTime, bool withWeekday) {
  return JulianDateText(localJd, QString(), withTime, withWeekday);
}

int DateTimeColumnWidth(bool withWeekday) { return withWeekday ? 22 : 19; }

QString LocalTimeLine(double timeZone) {
  return QStringLiteral("Информация дана по местному времени (UT %1 ч.)").arg(TimeZoneText(timeZone));
}

QString ObjectLine(const QString& name) { return QStringLiteral("Объект небесного тела: ") + name; }

QString CoordinatesMomentLine(double localJd, bool withWeekday, double timeZone) {
  return QStringLiteral("Координаты даны на %1 (UT %2 ч.)")
      .arg(ReportDateTimeText(localJd, true, withWeekday), TimeZoneText(timeZone));
}

QStringList JulianDayLines(double jd) {
  return {QStringLiteral("Юлианская дата: ") + FloatToText(jd),
          QStringLiteral("Модифицированная юлианская дата: ") + FloatToText(jd - 2400000.5)};
}
