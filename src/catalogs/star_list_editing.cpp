#include "catalogs/star_list_editing.h"

#include <QRegularExpression>

#include "catalogs/greek_letters.h"
#include "common/settings_store.h"

QString ShownStarLetter(const QString& stored) {
  QString text = FoldCaseLower(stored);
  for (const TGreekLetter& letter : kGreekLetters)
    text.replace(QChar(letter.code), QString::fromUtf16(letter.name), Qt::CaseSensitive);
  return text;
}

QString StoredStarLetter(const QString& shown) {
  QString text = shown;
  if (!text.isEmpty()) text.replace(0, 1, FoldCaseUpper(text.left(1)));
  for (const TGreekLetter& letter : kGreekLetters)
    text.replace(QString::fromUtf16(letter.name), QString(QChar(letter.code)), Qt::CaseSensitive);
  return text;
}

QVector<TConstellationChoice> ConstellationChoices(const QStringList& constellationLines) {
  QVector<TConstellationChoice> choices;
  for (const QString& line : constellationLines) {
    if (!line.startsWith(u'#')) continue;
    const QString header = line.mid(1);
    choices.append({FieldOf(header, 2), FieldOf(header, 1)});
  }
  return choices;
}

QString ConstellationChoiceText(const TConstellationChoice& choice) {
  return QStringLiteral("%1 (%2)").arg(choice.name, choice.abbreviation);
}

QString ShownStarConstellation(const QString& stored, const QVector<TConstellationChoice>& choices) {
  const QString folded = FoldCaseLower(stored);
  for (const TConstellationChoice& choice : choices)
    if (FoldCaseLower(choice.abbreviation) == folded) return ConstellationChoiceText(choice);
  return stored;
}

QString StoredStarConstellation(const QString& shown) {
  const qsizetype close = shown.lastIndexOf(u')');
  if (close < 0) return shown;
  const qsizetype open = shown.lastIndexOf(u'(', close);
  return shown.mid(open + 1, close - open - 1);
}

bool ReadableMagnitude(const QString& text) {
  if (text.isEmpty()) return true;
  static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+([.,]\d*)?|[.,]\d+)([eE][-+]?\d+)?\s*$)"));
  if (!number.match(text).hasMatch()) return false;
  QString plain = text.trimmed();
  plain.replace(u',', u'.');
  bool ok = false;
  const double value = plain.toDouble(&ok);
  return ok && qIsFinite(value);
}

TStarFields StarFieldsOfLine(const QString& line) {
  return {FieldOf(line, 1), FieldOf(line, 2), FieldOf(line, 3), FieldOf(line, 4),
          FieldOf(line, 5), FieldOf(line, 6), FieldOf(line, 7), FieldOf(line, 8)};
}

QString StarLineOf(const TStarFields& f) {
  return QStringList{f.alpha, f.delta, f.magnitude, f.number, f.letter, f.constellation, f.name1, f.name2}.join(
      u'|');
}

QString StarFieldsFault(const TStarFields& f, ListFileEncoding encoding) {
  const QString* texts[] = {&f.magnitude, &f.number, &f.letter, &f.constellation, &f.name1, &f.name2};
  for (const QString* t : texts)
    if (t->contains(u'|')) return QStringLiteral("Знак \"|\" не может входить в поля звезды!");
  for (const QString* t : texts) {
    const QString c = CharacterTheFileCannotHold(*t, encoding);
    if (!c.isEmpty())
      return QStringLiteral("Знак \"%1\" не может входить в поля звезды: %2!").arg(c, CodePageReason(c));
  }
  if (!ReadableMagnitude(f.magnitude))
    return QStringLiteral("Звездная величина \"%1\" не является числом!").arg(f.magnitude);
  return QString();
}
