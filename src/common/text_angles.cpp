#include "common/text_angles.h"

#include "common/text_messages.h"
#include "common/text_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr QChar kDegreeSign(0x00B0);

// x with a fixed number of decimals and the separator the readers take back. The text is
// correctly rounded from the binary value, so a value already rounded to
// those decimals prints as itself.
QString FixedText(double x, int decimals) {
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return QStringLiteral("0");
  QString s = QString::fromLatin1(buf, res.ptr - buf);
  const qsizetype dot = s.indexOf(u'.');
  if (dot >= 0) s[dot] = ReaderDecimalSeparator();
  return s;
}

// Seconds (or minutes) field: zero-padded to two whole digits.
QString SecondsText(double x, int decimals) {
  return PadLeft(FixedText(x, decimals), decimals > 0 ? decimals + 3 : 2, u'0');
}

bool IsCollected(QChar c) {
  return c == u' ' || c == u'_' || c == u',' || c == u'.' || (c >= u'0' && c <= u'9');
}

}  // namespace

QString HourSigns() { return QStringLiteral("h'\""); }
QString DegreeSigns() { return QString(kDegreeSign) + QStringLiteral("'\""); }

QString FormatAngle(double value, bool showPlus, const QString& units, int decimals, QChar pad,
                    int width, int unitsPerPi) {
  decimals = std::clamp(decimals, 0, 15);
  const QChar c1 = units.isEmpty() ? kDegreeSign : units.at(0);
  const bool hasC2 = units.size() >= 2;
  const bool hasC3 = units.size() >= 3;
  QString out = value < 0 ? QStringLiteral("-") : showPlus ? QStringLiteral("+") : QString();
  double x = std::fabs(value / std::numbers::pi * unitsPerPi);
  // No angle to write: never "nanh" or "inf°".
  if (!std::isfinite(x)) return kNotANumberText;
  const double f = std::pow(10.0, decimals);
  // Whole units and minutes stay doubles: an absurd value must not overflow
  // an integer conversion.
  if (hasC2 && hasC3) {
    double d = std::trunc(x);
    x = (x - d) * 60;
    double m = std::trunc(x);
    x = (x - m) * 60;
    x = std::nearbyint(x * f) / f;  // half to even
    if (x >= 60) {
      x -= 60;
      m += 1;
    }
    if (m > 59) {
      m -= 60;
      d += 1;
    }
    out += PadLeft(FixedText(d, 0), width, pad) + c1 + PadLeft(FixedText(m, 0), 2, u'0') +
           units.at(1) + SecondsText(x, decimals) + units.at(2);
  } else if (hasC2) {
    double d = std::trunc(x);
    x = std::nearbyint((x - d) * 60 * f) / f;
    if (x >= 60) {
      x -= 60;
      d += 1;
    }
    out += PadLeft(FixedText(d, 0), width, pad) + c1 + SecondsText(x, decimals) + units.at(1);
  } else {
    out += PadLeft(FixedText(x, decimals), width + decimals + 1, u' ') + c1;
  }
  return out;
}

QString FormatAngleText(const QString& numberText, bool showPlus, const QString& units,
                        int decimals, QChar pad, int width, int unitsPerPi) {
  return FormatAngle(ReadReal(numberText), showPlus, units, decimals, pad, width, unitsPerPi);
}

TAngleParts ParseAngle(const QString& text) {
  TAngleParts p;
  QString t = text;
  const auto signAt = std::find_if(t.cbegin(), t.cend(), [](QChar c) { return c == u'+' || c == u'-'; });
  if (signAt != t.cend()) {
    p.Sign = *signAt;
    t = t.mid(signAt - t.cbegin() + 1);
  }
  t += u'"';
  QString field;
  int n = 0;
  for (qsizetype k = 0; k < t.size() && n < 3; ++k) {
    const QChar c = t.at(k);
    const bool last = k == t.size() - 1;
    if (!last && IsCollected(c)) {
      field += c;
      continue;
    }
    ++n;
    if (n == 1) {
      p.D = ReadInteger(field);
      if (!last) p.UnitSign = c;
    } else if (n == 2) {
      p.M = ReadInteger(field);
    } else {
      p.S = ReadReal(field);
    }
    field.clear();
  }
  p.Value = static_cast<double>(p.D) + static_cast<double>(p.M) / 60 + p.S / 3600;
  if (p.Sign == u'-') p.Value = -p.Value;
  return p;
}

double AngleToRadians(const QString& text, int unitsPerPi) {
  if (unitsPerPi == 0) return 0;
  return ParseAngle(text).Value / unitsPerPi * std::numbers::pi;
}

TAngleCheck CheckAngleText(const QString& text, const QString& name, int decimals,
                           int unitsPerPi, int minUnits, int maxUnits, const QString& unitsWord) {
  decimals = std::clamp(decimals, 0, 15);
  QString caption = name;
  if (caption.endsWith(u':') || caption.endsWith(u';')) caption.chop(1);
  const TAngleParts p = ParseAngle(text);
  const std::int64_t d = p.Sign == u'-' ? -p.D : p.D;

  const QString minutesText = PadLeft(QString::number(p.M), 2, u'0');
  const QString secondsText = SecondsText(p.S, decimals);
  const QString apostrophe = QStringLiteral("'");
  const QString quote = QStringLiteral("\"");
  const QString outOfLimits =
      QStringLiteral("%1\r\nКоличество %2 \"%3\" должно быть в пределах от 0%4 до 59%5%6!");
  const QString onlyZero =
      QStringLiteral("%1\r\nКоличество %2 \"%3\" при %4%5 должно быть равно ТОЛЬКО 0!!!");

  QString message =
      QStringLiteral("В строке \"%1\" запись \"%2\" записана неправильно!\r\n").arg(caption, text);
  bool valid = true;
  const bool minutesOk = p.M >= 0 && p.M < 60;
  const bool secondsOk = p.S >= 0 && p.S < 60;
  if (!minutesOk) {
    valid = false;
    message = outOfLimits.arg(message, QStringLiteral("минут"), minutesText, apostrophe,
                              QString(), apostrophe);
  }
  if (!secondsOk) {
    valid = false;
    const QString nines = decimals > 0 ? u',' + QString(decimals, u'9') : QString();
    message = outOfLimits.arg(message, QStringLiteral("секунд"), secondsText, quote, nines, quote);
  }
  if (minutesOk && secondsOk && !(minUnits <= p.Value && p.Value <= maxUnits)) {
    valid = false;
    message = QStringLiteral("%1\r\nЗначение \"%2\" должно быть в пределах от %3 до %4 %5!")
                  .arg(message, caption, QString::number(minUnits), QString::number(maxUnits),
                       unitsWord);
    if (d == minUnits || d == maxUnits) {
      const QString dText = QString::number(d);
      if (p.M != 0)
        message = onlyZero.arg(message, QStringLiteral("минут"), minutesText, dText,
                               QString(p.UnitSign));
      if (p.S != 0)
        message = onlyZero.arg(message, QStringLiteral("секунд"), secondsText, dText,
                               QString(p.UnitSign));
    }
  }
  if (!valid) ShowTextMessage(TTextMessageKind::Error, QString(), message);
  TAngleCheck r;
  r.Valid = valid;
  r.Radians = unitsPerPi == 0 ? 0 : p.Value / unitsPerPi * std::numbers::pi;
  return r;
}

QString UnitsWord(QChar unitSign) {
  if (unitSign == u'h' || unitSign == u'H') return QStringLiteral("часов");
  if (unitSign == kDegreeSign) return QStringLiteral("градусов");
  return QString();
}

TCoordinateCheck CheckCoordinateTexts(const QString& alfaText, const QString& betaText,
                                      const TFormCoordinate& c) {
  TCoordinateCheck r;
  const TAngleCheck a = CheckAngleText(alfaText, c.AlfaName, c.Zpt, c.AlfaDelta, c.Alfa0,
                                       c.Alfa1, UnitsWord(c.AlfaChar));
  r.Alfa = a.Radians;
  if (!a.Valid) return r;
  const TAngleCheck b = CheckAngleText(betaText, c.BetaName, c.Zpt, c.BetaDelta, c.Beta0,
                                       c.Beta1, UnitsWord(c.BetaChar));
  r.Beta = b.Radians;
  r.Valid = b.Valid;
  return r;
}

TCoordinateTextCheck CheckCoordinateTextsAsText(const QString& alfaText, const QString& betaText,
                                                const TFormCoordinate& c) {
  const TCoordinateCheck n = CheckCoordinateTexts(alfaText, betaText, c);
  TCoordinateTextCheck r;
  r.Valid = n.Valid;
  r.Alfa = FloatToText(n.Alfa);
  r.Beta = FloatToText(n.Beta);
  return r;
}

QString AngleEditMask(QChar unitSign, int minUnits, int maxUnits, int decimals) {
  QString m = QStringLiteral("!");
  if (minUnits < 0 || maxUnits < 0) m += u'#';
  const long long widest =
      std::max(std::llabs(static_cast<long long>(minUnits)), std::llabs(static_cast<long long>(maxUnits)));
  m += QString(QString::number(widest).size(), u'9');
  m += u'\\';
  m += unitSign;
  m += QStringLiteral("99\\'99");
  if (decimals > 0) m += QStringLiteral("\\,") + QString(decimals, u'9');
  m += QStringLiteral("\\\";1;_");
  return m;
}
