#include "common/text_numbers.h"

#include "common/text_messages.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

QString SystemDecimalSeparator() {
  const QString s = QLocale().decimalPoint();
  return s.isEmpty() ? QStringLiteral(".") : s;
}

QChar ReaderDecimalSeparator() {
  const QString s = QLocale().decimalPoint();
  if (s == QLatin1String(",") || s == QLatin1String(".")) return s.at(0);
  return u',';
}

QString KeepNumberChars(const QString& text, const QString& allowed) {
  const QChar sep = ReaderDecimalSeparator();
  QString r;
  r.reserve(text.size());
  for (const QChar c : text) {
    if (!allowed.contains(c)) continue;
    if (c == u'-' && !r.isEmpty()) continue;  // a minus only in front
    r += c;
  }
  // A minus dropped above may have been followed by nothing kept yet, so
  // "-" can only be at index 0 here; now reduce the separators to one that
  // stands between digits.
  const qsizetype first = r.indexOf(sep);
  if (first >= 0) {
    QString t = r.left(first + 1);
    for (qsizetype i = first + 1; i < r.size(); ++i)
      if (r.at(i) != sep) t += r.at(i);
    if (t.startsWith(sep))
      t.remove(0, 1);
    else if (t.size() >= 2 && t.at(0) == u'-' && t.at(1) == sep)
      t.remove(1, 1);
    if (t.endsWith(sep)) t.chop(1);
    r = t;
  }
  if (r.isEmpty() || r == QLatin1String("-")) return QStringLiteral("0");
  return r;
}

namespace {

const QString kSignature = QStringLiteral("автор программы Nocturnia");

void ShowConversionMessage(const QString& cleaned, const QString& kindEn, const QString& kindRu,
                           const QString& reason) {
  // A pasted page of digits is quoted cut short, or the box outgrows the screen.
  const QString shown = cleaned.size() <= 60 ? cleaned : cleaned.left(60) + QStringLiteral("...");
  const QString text =
      QStringLiteral(
          "Программа \"%1\" выдала ошибку:\r\n'%2' is not a valid %3 value.\r\n\r\n"
          "Перевод ошибки:\r\nНе могу перевести '%4' в %5 число.\r\n\r\n"
          "Возможные причины:\r\n- %6\r\n"
          "- Вы ввели слишком длинное число. Попробуйте его сократить в разумных пределах.\r\n"
          "- Ваша операционная система работает не по-русски. Попробуйте установить "
          "операционную систему, которая понимает русский язык.\r\n"
          "- Ваш процессор перегрелся. Попробуйте на некоторое время выключить компьютер для "
          "охлаждения.\r\n\r\nС уважением, %7!")
          .arg(ApplicationTitle(), shown, kindEn, shown, kindRu, reason, kSignature);
  ShowTextMessage(TTextMessageKind::Conversion, QString(), text);
}

// Decimal exponent of the leading digit of a cleaned "-?d+(.d+)?(E-?d+)?"
// text, to tell an overflow from an underflow; the exponent saturates.
long long DecimalMagnitude(const std::string& s) {
  const std::size_t e = s.find('E');
  const std::string mant = s.substr(0, e);
  long long exp10 = 0;
  if (e != std::string::npos) {
    bool neg = false;
    for (std::size_t i = e + 1; i < s.size(); ++i) {
      if (s[i] == '-') neg = true;
      else if (exp10 < 1000000000) exp10 = exp10 * 10 + (s[i] - '0');
    }
    if (neg) exp10 = -exp10;
  }
  const std::size_t dot = mant.find('.');
  const std::size_t intEnd = dot == std::string::npos ? mant.size() : dot;
  long long pos = 0;  // exponent of the first non-zero digit
  bool found = false;
  long long place = 0;
  for (std::size_t i = 0; i < mant.size(); ++i) {
    if (mant[i] < '0' || mant[i] > '9') continue;
    if (i < intEnd) place = static_cast<long long>(intEnd - i) - 1;
    else place = -static_cast<long long>(i - intEnd);
    if (mant[i] != '0') {
      pos = place;
      found = true;
      break;
    }
  }
  if (!found) return std::numeric_limits<long long>::min();
  return pos + exp10;
}

}  // namespace

namespace {

// ReadReal's conversion; nothing after its message.
std::optional<double> ConvertReal(const QString& text) {
  const QChar sep = ReaderDecimalSeparator();
  QString t = text;
  for (QChar& c : t)
    if (c == u',' || c == u'.') c = sep;
  qsizetype e = t.indexOf(u'e');
  if (e < 0) e = t.indexOf(u'E');
  const QString numberChars = QStringLiteral("0123456789-.,");
  QString cleaned;
  if (e <= 0) {
    cleaned = KeepNumberChars(t, numberChars);
  } else {
    cleaned = KeepNumberChars(t.left(e), numberChars) + u'E' +
              KeepNumberChars(t.mid(e + 1), QStringLiteral("0123456789-"));
  }
  std::string ascii = cleaned.toStdString();
  for (char& c : ascii)
    if (c == ',') c = '.';
  double value = 0;
  const char* end = ascii.data() + ascii.size();
  const auto [ptr, ec] = std::from_chars(ascii.data(), end, value);
  if (ec == std::errc() && ptr == end && std::isfinite(value)) return value;
  if (ec == std::errc::result_out_of_range && DecimalMagnitude(ascii) < 0)
    return 0.0;  // too small to represent: as good as zero
  ShowConversionMessage(
      cleaned, QStringLiteral("floating point"), QStringLiteral("дробное десятичное"),
      QStringLiteral("Разделитель целой и дробной части, настроенный Вашей операционной "
                     "системой - '%1'. Попробуйте его заменить на ',' или '.'.")
          .arg(SystemDecimalSeparator()));
  return std::nullopt;
}

}  // namespace

double ReadReal(const QString& text) { return ConvertReal(text).value_or(0.0); }

TNumberEntry ReadRealEntry(const QString& text) {
  TNumberEntry r;
  const QString t = text.trimmed();
  bool digit = false, other = false;
  for (const QChar c : t) {
    if (c.isDigit()) digit = true;
    else if (c != u'-' && c != u'+' && c != u',' && c != u'.') other = true;
  }
  if (!digit && other) {
    r.Ok = false;
    r.NoDigits = true;
    return r;
  }
  const std::optional<double> v = ConvertReal(text);
  r.Ok = v.has_value();
  r.Value = v.value_or(0.0);
  return r;
}

QString NoNumberMessage(const QString& name, const QString& text) {
  const QString shown = text.size() <= 60 ? text : text.left(60) + QStringLiteral("...");
  QString n = name;
  while (n.endsWith(u':') || n.endsWith(u' ')) n.chop(1);
  return QStringLiteral("В поле \"%1\" записано \"%2\", а не число!").arg(n, shown);
}

std::int64_t ReadInteger(const QString& text) {
  const QString cleaned = KeepNumberChars(text, QStringLiteral("0123456789-"));
  const std::string ascii = cleaned.toStdString();
  std::int64_t value = 0;
  const char* end = ascii.data() + ascii.size();
  const auto [ptr, ec] = std::from_chars(ascii.data(), end, value);
  if (ec == std::errc() && ptr == end) return value;
  ShowConversionMessage(
      cleaned, QStringLiteral("integer"), QStringLiteral("целое"),
      QStringLiteral("Неверно настроен формат отображения чисел. Попробуйте его отобразить "
                     "правильно: удалите посторонние символы, оставьте только цифры от 0 до 9 и "
                     "знак '-'."));
  return 0;
}

QString PadLeft(const QString& text, int width, QChar fill) {
  return text.size() >= width ? text : QString(width - text.size(), fill) + text;
}

QString PadRight(const QString& text, int width, QChar fill) {
  return text.size() >= width ? text : text + QString(width - text.size(), fill);
}

QString FloatToText(double value) {
  if (!std::isfinite(value)) return kNotANumberText;
  if (value == 0) return QStringLiteral("0");
  // 15 significant digits, correctly rounded, independent of the C locale.
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  const std::string s(buf, res.ptr);
  const bool negative = s[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  const std::size_t ePos = s.find('e');
  std::string digits;
  for (std::size_t i = first; i < ePos; ++i)
    if (s[i] != '.') digits += s[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exp10 = std::stoi(s.substr(ePos + 1));
  const QString sep(ReaderDecimalSeparator());
  QString out = negative ? QStringLiteral("-") : QString();
  const auto ds = QString::fromLatin1(digits);
  if (exp10 < -5 || exp10 >= 15) {
    out += ds.left(1);
    if (ds.size() > 1) out += sep + ds.mid(1);
    out += u'E' + QString::number(exp10);
  } else if (exp10 < 0) {
    out += u'0' + sep + QString(-exp10 - 1, u'0') + ds;
  } else {
    const int intDigits = exp10 + 1;
    out += ds.left(intDigits);
    if (ds.size() < intDigits) out += QString(intDigits - ds.size(), u'0');
    if (ds.size() > intDigits) out += sep + ds.mid(intDigits);
  }
  return out;
}
