// Text forms of numbers: the lenient readers that survive the comma-or-point
// confusion of decimal separators, the general floating format every double
// is written in, and the padding used by report columns.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

// Decimal separator of the default locale (QLocale()), "." if it gives none.
// Quoted in the conversion message.
QString SystemDecimalSeparator();

// Separator the readers work with, and the one numbers and angles are
// written with: the locale's if it is "," or ".", otherwise ",". Writing
// an exotic separator would make files unreadable to the readers.
QChar ReaderDecimalSeparator();

// Cleaning step of the readers: drops every character not in `allowed`,
// every "-" but one in the first position, every reader separator after the
// first, a separator standing first (or second after the "-") or last;
// an empty result or a lone "-" becomes "0".
QString KeepNumberChars(const QString& text, const QString& allowed);

// Lenient decimal reader: "," and "." both act as the separator, junk is
// dropped, an exponent "e"/"E" is honoured ("1e-3" = 0.001), an empty text
// is 0. A text that still cannot be converted (overflow) shows the conversion
// message and reads as 0.
double ReadReal(const QString& text);

// ReadReal for an entry that a calculation goes on with: the value, or
// nothing when the entry is refused.  Refused are a text the reader cannot
// convert (after its conversion message, as ReadReal) and a text that holds
// no digit at all but other characters ("abc"; ReadReal would read it as 0
// silently, so the caller says why).  A blank text, "-" or "," reads as 0.
struct TNumberEntry {
  bool Ok = true;
  bool NoDigits = false;  // refused without a message of the reader
  double Value = 0;
};
TNumberEntry ReadRealEntry(const QString& text);

// "В поле \"<name>\" записано \"<text>\", а не число!" for an entry refused
// because it holds no digit; the reader's own message stands for the others.
QString NoNumberMessage(const QString& name, const QString& text);

// Lenient integer reader: keeps only digits and a leading "-" ("1.5" is 15,
// "-12-3" is -123). Out of the 64-bit range: the conversion message and 0.
std::int64_t ReadInteger(const QString& text);

// Prepends / appends `fill` until the text has at least `width` characters.
QString PadLeft(const QString& text, int width, QChar fill);
QString PadRight(const QString& text, int width, QChar fill);

// General floating format: the shortest text keeping up to 15 significant
// digits, ReaderDecimalSeparator(), no trailing zeros, and an exponent part
// "E" plus the exponent ("-" only when negative) when |value| < 0.00001 or
// the value has more than 15 digits before the separator ("1E-6", "1,5E20").
// A value that is not finite has no number to write: it is written
// kNotANumberText, never "inf" or "nan".
QString FloatToText(double value);

// The text written in place of a value that is not finite.
inline const QString kNotANumberText = QStringLiteral("не число");
