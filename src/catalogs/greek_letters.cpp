#include "catalogs/greek_letters.h"

QString GreekLetterName(const QString& code) {
  if (code.size() != 1) return QString();
  for (const TGreekLetter& letter : kGreekLetters)
    if (code.at(0) == QChar(letter.code)) return QString::fromUtf16(letter.name);
  return QString();
}

QString GreekLetterCode(const QString& name) {
  for (const TGreekLetter& letter : kGreekLetters)
    if (name == QString::fromUtf16(letter.name)) return QString(QChar(letter.code));
  return QString();
}
