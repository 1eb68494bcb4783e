#include "catalogs/star_table.h"

#include "catalogs/catalogue_check.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"

TZwezd ParseStarLine(const QString& line) {
  TZwezd star;
  // A damaged line (catalogue_check.h) is told about once at loading; read
  // here, it would show the number reader's message at every redraw.
  if (StarLineDamaged(line)) {
    star.damaged = true;
    return star;
  }
  star.a = ReadReal(FieldOf(line, 1, u'|'));
  star.b = ReadReal(FieldOf(line, 2, u'|'));
  star.m = ReadReal(FieldOf(line, 3, u'|'));
  star.s1 = FieldOf(line, 4, u'|');
  star.s2 = FieldOf(line, 5, u'|');
  star.s3 = FieldOf(line, 6, u'|');
  star.s4 = FieldOf(line, 7, u'|');
  star.s5 = FieldOf(line, 8, u'|');
  return star;
}

QVector<TZwezd> ParseStarTable(const QStringList& starLines) {
  QVector<TZwezd> table;
  table.reserve(starLines.size());
  for (const QString& line : starLines) table.append(ParseStarLine(line));
  return table;
}

void ParseStarTable(const QStringList& starLines, QVector<TZwezd>& starTable, int& methodZw) {
  starTable.clear();
  methodZw = 1;
  starTable = ParseStarTable(starLines);
}

void ClearStarTable(QVector<TZwezd>& starTable, int& methodZw) {
  starTable.clear();
  methodZw = 0;
}

TZwezd StarAt(const QStringList& starLines, const QVector<TZwezd>& starTable, int methodZw,
              qsizetype index) {
  if (methodZw == 1 && index >= 0 && index < starTable.size()) return starTable.at(index);
  if (index < 0 || index >= starLines.size()) return TZwezd();
  return ParseStarLine(starLines.at(index));
}
