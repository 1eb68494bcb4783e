// Line formats of the catalogue files and their readers, on small fixtures.
#include <gtest/gtest.h>

#include <QStringList>

#include "catalogs/city_list.h"
#include "catalogs/constellation_lines.h"
#include "core/delta_t.h"
#include "catalogs/greek_letters.h"
#include "catalogs/star_table.h"

namespace {

// Both decimal signs occur in one line, a comma in the first and third fields and a point in the
// second, so the reader must take either in any numeric field. The bar alone separates fields,
// which lets the last one keep its blank.
TEST(StarLine, ReadsAllEightFieldsWithEitherSeparator) {
  const TZwezd star = ParseStarLine(
      QStringLiteral("1,76779309390854|-0.291751177018097|-1,46|9|a|CMa|Сириус|HR 2491"));
  EXPECT_DOUBLE_EQ(star.a, 1.76779309390854);
  EXPECT_DOUBLE_EQ(star.b, -0.291751177018097);
  EXPECT_DOUBLE_EQ(star.m, -1.46);
  EXPECT_EQ(star.s1, QStringLiteral("9"));
  EXPECT_EQ(star.s2, QStringLiteral("a"));
  EXPECT_EQ(star.s3, QStringLiteral("CMa"));
  EXPECT_EQ(star.s4, QStringLiteral("Сириус"));
  EXPECT_EQ(star.s5, QStringLiteral("HR 2491"));
}

TEST(StarLine, MissingFieldsReadAsZeroAndEmpty) {
  struct Case {
    const char* line;
    double a, b, m;
  };
  // Each row gives the line and its three expected numbers; the text fields are empty in every
  // row, whether they are absent or stand between bars.
  const Case cases[] = {
      {"0,5|0,25|3,5", 0.5, 0.25, 3.5},  // three fields: a star without names
      {"0,5|0,25", 0.5, 0.25, 0.0},
      {"", 0.0, 0.0, 0.0},               // an empty line is still a star
      {"1|1,5|3|||||", 1.0, 1.5, 3.0},   // empty text fields
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TZwezd star = ParseStarLine(QString::fromUtf8(c.line));
    EXPECT_DOUBLE_EQ(star.a, c.a);
    EXPECT_DOUBLE_EQ(star.b, c.b);
    EXPECT_DOUBLE_EQ(star.m, c.m);
    // Pointers to the members let one loop check all five texts without copying them.
    for (const QString* text : {&star.s1, &star.s2, &star.s3, &star.s4, &star.s5})
      EXPECT_TRUE(text->isEmpty());
  }
}

// The last two arguments of StarAt choose the source: mode 1 takes the star from the parsed table,
// mode 0 parses the line at that index. ParseStarTable switches the mode to 1 and ClearStarTable
// puts it back to 0, so table and mode have to be passed along together.
TEST(StarTable, BothMemoryModesGiveTheSameStars) {
  const QStringList lines = {QStringLiteral("0,1|0,2|1|1|a|And|Альферац|HR 15"), QString(),
                             QStringLiteral("3|-1|6,5")};
  QVector<TZwezd> table = {TZwezd{9, 9, 9, {}, {}, {}, {}, {}}};  // a stale table is replaced
  int methodZw = 0;
  ParseStarTable(lines, table, methodZw);
  EXPECT_EQ(methodZw, 1);
  // An assertion rather than an expectation, since table[2] is read next. Had the stale entry been
  // kept, the size would be 4.
  ASSERT_EQ(table.size(), 3);  // the empty line gives an entry too
  EXPECT_DOUBLE_EQ(table[2].m, 6.5);
  EXPECT_EQ(table[0].s4, QStringLiteral("Альферац"));
  EXPECT_DOUBLE_EQ(table[1].a, 0.0);

  for (qsizetype i = 0; i < lines.size(); ++i) {
    const TZwezd inMemory = StarAt(lines, table, 1, i);
    // The table passed here is empty, so the values can come only from the line. Both routes read
    // the same text, hence the exact comparison below without a tolerance.
    const TZwezd fromLine = StarAt(lines, {}, 0, i);
    EXPECT_EQ(inMemory.a, fromLine.a);
    EXPECT_EQ(inMemory.b, fromLine.b);
    EXPECT_EQ(inMemory.m, fromLine.m);
    EXPECT_EQ(inMemory.s4, fromLine.s4);
  }
  // An index outside the lines is an empty star, not a read out of bounds.
  EXPECT_TRUE(StarAt(lines, table, 1, 7).s5.isEmpty());
  // The negative index is tried in line mode, the one past the end in table mode.
  EXPECT_TRUE(StarAt(lines, table, 0, -1).s5.isEmpty());
  // A table shorter than the lines (lines added since it was parsed).
  EXPECT_DOUBLE_EQ(StarAt(lines, table.mid(0, 1), 1, 2).m, 6.5);

  ClearStarTable(table, methodZw);
  EXPECT_EQ(methodZw, 0);
  EXPECT_TRUE(table.isEmpty());
}

TEST(GreekLetters, CodesAndNamesCorrespond) {
  EXPECT_EQ(GreekLetterName(QStringLiteral("a")), QStringLiteral("Альфа"));
  EXPECT_EQ(GreekLetterName(QStringLiteral("j")), QStringLiteral("Фи"));
  EXPECT_EQ(GreekLetterName(QStringLiteral("w")), QStringLiteral("Омега"));
  // Not every Latin letter is a code, and codes are case-sensitive: "a" has a name, "A" has none.
  // Unknown and empty codes give an empty string.
  EXPECT_EQ(GreekLetterName(QStringLiteral("f")), QString());
  EXPECT_EQ(GreekLetterName(QStringLiteral("A")), QString());
  EXPECT_EQ(GreekLetterName(QString()), QString());
  QString codes;
  for (const TGreekLetter& letter : kGreekLetters) {
    const QString code(QChar(letter.code));
    // Code to name and back must return the same code; two entries sharing a name would fail here,
    // because the name could lead back to only one of them.
    EXPECT_EQ(GreekLetterCode(GreekLetterName(code)), code);
    EXPECT_FALSE(codes.contains(code));
    codes += code;
  }
  // Pins the number of entries and their order in the table, which is that of the Greek alphabet:
  // 24 codes from alpha to omega.
  EXPECT_EQ(codes, QStringLiteral("abgdezhqiklmnxoprstujcyw"));
  EXPECT_EQ(GreekLetterCode(QStringLiteral("Альфа ")), QString());
}

// One shared list for several tests, which rely on positions in it: the headers stand at indexes
// 3, 15 and 18. A line inserted or removed shifts the indexes expected below.
const QStringList& ConstellationFixture() {
  static const QStringList lines = {
      QStringLiteral("Строка до первого заголовка"),
      QStringLiteral("[Граница]"),  // before any header: ignored
      QStringLiteral("1|1"),
      QStringLiteral("#Первое|Aaa|0,5|0,25"),
      QStringLiteral("комментарий вне разделов"),
      QStringLiteral("[Граница]"),
      QStringLiteral("0,1|0,2"),
      QStringLiteral("0,3|0,4"),
      QStringLiteral("0,1|0,2"),
      QStringLiteral("[Линии]"),
      QStringLiteral("0,1|0,2|К"),  // first point after the section: pen is up anyway
      QStringLiteral("0,3|0,4|к"),
      QStringLiteral("0,5|0,6|н"),  // lower-case mark starts a line like "Н"
      QStringLiteral("0,7|0,8"),    // no mark: continues
      QStringLiteral("0,9|1|Н"),
      QStringLiteral("#Второе|Bbb||"),  // no label position
      QStringLiteral("[Граница]"),
      QStringLiteral("[Линии]"),  // both sections empty, still present
      QStringLiteral("#Третье|Ccc"),
      QStringLiteral(" [Граница]"),  // not a section line: blanks are not trimmed
      QStringLiteral("[Граница]"),
      QStringLiteral("2|0,5"),
      QString(),  // a blank line is no point
      QStringLiteral("2|0,5"),
  };
  return lines;
}

TEST(ConstellationLines, LineKindsAreExact) {
  EXPECT_EQ(ConstellationLineKind(QStringLiteral("#Орион|Ori|1|2")), TConstellationLineKind::Header);
  EXPECT_EQ(ConstellationLineKind(QStringLiteral("[Граница]")),
            TConstellationLineKind::BoundarySection);
  EXPECT_EQ(ConstellationLineKind(QStringLiteral("[Линии]")), TConstellationLineKind::FigureSection);
  // Near misses: a blank before or after, or a small first letter, makes the line an ordinary one,
  // because the whole line is compared for sections and the very first character for headers.
  for (const char* other : {"[Граница] ", " [Линии]", "[граница]", " #Орион", "", "1|2|Н"})
    EXPECT_EQ(ConstellationLineKind(QString::fromUtf8(other)), TConstellationLineKind::Other) << other;
}

TEST(ConstellationLines, HeaderFields) {
  // The name starts after the "#", and the label position is the third and fourth fields, with
  // either decimal sign.
  const TConstellationHeader full = ReadConstellationHeader(QStringLiteral("#Змея (Голова)|Ser|4,05|0.087"));
  EXPECT_EQ(full.name, QStringLiteral("Змея (Голова)"));
  EXPECT_EQ(full.abbreviation, QStringLiteral("Ser"));
  EXPECT_TRUE(full.hasLabel);
  EXPECT_DOUBLE_EQ(full.labelA, 4.05);
  EXPECT_DOUBLE_EQ(full.labelB, 0.087);
  const TConstellationHeader bare = ReadConstellationHeader(QStringLiteral("#Насос"));
  EXPECT_EQ(bare.name, QStringLiteral("Насос"));
  EXPECT_TRUE(bare.abbreviation.isEmpty());
  EXPECT_FALSE(bare.hasLabel);
}

TEST(ConstellationLines, FigureMarksFoldCase) {
  struct Case {
    const char* line;
    bool starts;
  };
  // The mark is the whole third field: "Н " with a blank does not match, while in "Н|x" the bar
  // ends the field and the rest is ignored.
  const Case cases[] = {{"1|2|Н", true},  {"1|2|н", true},  {"1|2|К", false}, {"1|2|к", false},
                        {"1|2|", false},  {"1|2", false},   {"1|2|H", false},  // Latin H is no mark
                        {"1|2|Н ", false}, {"1|2|Н|x", true}};
  for (const Case& c : cases) {
    const TFigurePoint point = ReadFigurePoint(QString::fromUtf8(c.line));
    EXPECT_EQ(point.startsLine, c.starts) << c.line;
    EXPECT_DOUBLE_EQ(point.a, 1.0);
    EXPECT_DOUBLE_EQ(point.b, 2.0);
  }
}

TEST(ConstellationLines, BlocksOfAFile) {
  const QVector<TConstellationBlock> blocks = ReadConstellationBlocks(ConstellationFixture());
  ASSERT_EQ(blocks.size(), 3);

  const TConstellationBlock& first = blocks[0];
  EXPECT_EQ(first.header.name, QStringLiteral("Первое"));
  // The index counts lines of the whole file, including the three before the first header, which
  // belong to no block.
  EXPECT_EQ(first.headerIndex, 3);
  // The closing point repeats the first one and is kept, so an outline of two distinct points has
  // three entries.
  ASSERT_EQ(first.boundary.size(), 3);
  EXPECT_DOUBLE_EQ(first.boundary[1].a, 0.3);
  EXPECT_DOUBLE_EQ(first.boundary[1].b, 0.4);
  ASSERT_EQ(first.figure.size(), 5);
  // The marks in the fixture are К, к, н, none, Н. The flag reflects the mark alone: the first
  // point stays false although nothing precedes it.
  const bool starts[] = {false, false, true, false, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(first.figure[i].startsLine, starts[i]) << i;

  const TConstellationBlock& second = blocks[1];
  EXPECT_FALSE(second.header.hasLabel);
  // The flags tell a section that is present but empty from one that is absent; the point lists
  // are empty in both cases.
  EXPECT_TRUE(second.hasBoundarySection);
  EXPECT_TRUE(second.hasFigureSection);
  EXPECT_TRUE(second.boundary.isEmpty());
  EXPECT_TRUE(second.figure.isEmpty());

  const TConstellationBlock& third = blocks[2];
  EXPECT_TRUE(third.hasBoundarySection);
  EXPECT_FALSE(third.hasFigureSection);  // boundary only
  // The indented section line opens nothing, and the blank line between the two points is skipped.
  // The points are equal yet both are kept.
  EXPECT_EQ(third.boundary.size(), 2);
}

TEST(ConstellationLines, NamesAndLookup) {
  const QStringList& lines = ConstellationFixture();
  EXPECT_EQ(ConstellationNames(lines),
            (QStringList{QStringLiteral("Первое"), QStringLiteral("Второе"), QStringLiteral("Третье")}));
  // The result is an index into the lines, not the number of the block. The name must match in
  // full and in case; otherwise the result is -1.
  EXPECT_EQ(FindConstellationHeader(lines, QStringLiteral("Второе")), 15);
  EXPECT_EQ(FindConstellationHeader(lines, QStringLiteral("второе")), -1);
  EXPECT_EQ(FindConstellationHeader(lines, QStringLiteral("Перв")), -1);
}

TEST(DeltaTLines, FixedColumns) {
  struct Case {
    const char* line;
    double year, seconds;
  };
  // Characters 1-6 hold the year, 7 is skipped and 8-15 hold the seconds. In "1950.0  29.07123456"
  // the second part is " 29.0712", so the later digits are cut off, not rounded.
  const Case cases[] = {
      {"2000.0 63.83", 2000.0, 63.83},
      {"2000,0 63,83", 2000.0, 63.83},
      {"  -720 20550,59", -720.0, 20550.59},
      {"1657,5|43", 1657.5, 43.0},                // any separator in column 7
      {"1900.0 -2.79    trailing text", 1900.0, -2.79},
      {"1955.0  31.0999", 1955.0, 31.0999},       // characters 8-15 only
      {"1950.0  29.07123456", 1950.0, 29.0712},  // beyond character 15: ignored
      {"2010.5", 2010.5, 0.0},                    // shorter than 8 characters
      {"", 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const TDeltaT row = ParseDeltaTLine(c.line);
    EXPECT_DOUBLE_EQ(row.Year, c.year) << c.line;
    EXPECT_DOUBLE_EQ(row.Sec, c.seconds) << c.line;
  }
}

TEST(CityList, FieldsAndLine) {
  const TCity city = ReadCityLine(QStringLiteral("Москва|0,656527870907816|0,973021446491064|3"));
  EXPECT_EQ(city.name, QStringLiteral("Москва"));
  EXPECT_DOUBLE_EQ(city.longitude, 0.656527870907816);
  EXPECT_DOUBLE_EQ(city.latitude, 0.973021446491064);
  EXPECT_DOUBLE_EQ(city.zone, 3.0);
  EXPECT_EQ(city.zoneText, QStringLiteral("3"));
  // The texts of the fields are kept beside the numbers, so the line can be put together again
  // exactly, with its commas and all digits.
  EXPECT_EQ(CityLine(city.name, city.longitudeText, city.latitudeText, city.zoneText),
            QStringLiteral("Москва|0,656527870907816|0,973021446491064|3"));
  const TCity bare = ReadCityLine(QStringLiteral("Нигде"));
  // The empty text is what distinguishes a missing zone from a zone of 0, as the number is 0 in
  // both cases.
  EXPECT_TRUE(bare.zoneText.isEmpty());
  EXPECT_DOUBLE_EQ(bare.zone, 0.0);
}

TEST(CityList, OrdinalOrderOfWholeLines) {
  QStringList lines = {QStringLiteral("Мурманск|0,5|1,2|3"), QStringLiteral("Архангельск|0,7|1,1|3")};
  SortCityLines(lines);  // a city beginning with А goes before one with М
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Архангельск")));

  // Same name: ordered by the rest of the line; character codes, not the
  // alphabet of any locale: Latin before Cyrillic, capitals before small
  // letters, Ё before А.
  lines = {QStringLiteral("Город|2|1|3"), QStringLiteral("Город|10|1|3"), QStringLiteral("город|0|0|0"),
           QStringLiteral("Ёлкино|1|1|1"), QStringLiteral("Zurich|1|1|1"), QStringLiteral("Абакан|1|1|7")};
  // Digits are compared as characters too: "Город|10" comes before "Город|2" because "1" precedes
  // "2".
  SortCityLines(lines);
  EXPECT_EQ(lines, (QStringList{QStringLiteral("Zurich|1|1|1"), QStringLiteral("Ёлкино|1|1|1"),
                                QStringLiteral("Абакан|1|1|7"), QStringLiteral("Город|10|1|3"),
                                QStringLiteral("Город|2|1|3"), QStringLiteral("город|0|0|0")}));
  EXPECT_TRUE(CityLinesSorted(lines));
  // One exchanged pair of neighbours is enough to make the list count as unsorted.
  std::swap(lines[0], lines[1]);
  EXPECT_FALSE(CityLinesSorted(lines));
}

TEST(CityList, FindsTheCityWithinOneArcsecond) {
  // Coordinates are in radians, where one arcsecond is about 0.00000485. The second city is thus
  // about 2.1 arcseconds from the first, and the third only 0.8 from it.
  const QStringList lines = {QStringLiteral("Первый|1|0,5|3"), QStringLiteral("Второй|1,00001|0,5|3"),
                             QStringLiteral("Третий|1,000004|0,5|4")};
  // The third city is within the limit as well; the expected one is both nearer and earlier in the
  // list.
  EXPECT_EQ(FindCityAt(lines, 1.0, 0.5), 0);
  EXPECT_EQ(FindCityAt(lines, 1.00001, 0.5), 1);
  EXPECT_EQ(FindCityAt(lines, 1.000008, 0.5), 1);  // the first is 1.6 arcseconds off
  // The latitude has to agree too: 0.00001 is about 2.1 arcseconds, so no city matches and the
  // result is -1, as for an empty list.
  EXPECT_EQ(FindCityAt(lines, 1.0, 0.50001), -1);
  EXPECT_EQ(FindCityAt({}, 1.0, 0.5), -1);
}

}  // namespace
