// What the catalogue editors do to lines: the letter and constellation forms
// of the star editor, the star line, the constellation block and its re-save,
// and the guarded write of a catalogue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "catalogs/catalogue_file.h"
#include "catalogs/constellation_editing.h"
#include "catalogs/constellation_lines.h"
#include "catalogs/star_list_editing.h"
#include "catalogs/star_table.h"
#include "write_failure.h"

namespace {

// Runs the editing functions on plain lines, without any editor window. Stars are checked as text
// that goes from stored to shown form and back, with faults reported as a non-empty string. A
// constellation block is read into a state, changed there and spliced back into the list, so the
// state's line indexes hold only until that list changes. The last test writes lists to disk and
// checks that a refused or failed write leaves what was there.
TEST(StarLetter, StoredAndShownFormsFollowTheTable) {
  // A known name is matched in any case and becomes its code. Other text is kept with its first
  // letter made a capital, so x gives X and is not taken for a code; empty stays empty.
  const struct {
    const char16_t* typed;
    const char16_t* stored;
  } toStored[] = {
      {u"Альфа", u"a"},      {u"альфа", u"a"},   {u"Омега", u"w"},   {u"Эпсилон", u"e"},
      {u"Ипсилон", u"u"},    {u"Пси", u"y"},     {u"Пи", u"p"},      {u"", u""},
      {u"прочее", u"Прочее"}, {u"x", u"X"},
  };
  for (const auto& c : toStored)
    EXPECT_EQ(StoredStarLetter(QString::fromUtf16(c.typed)), QString::fromUtf16(c.stored))
        << QString::fromUtf16(c.typed).toStdString();
  // Stored codes are matched in either case here, unlike GreekLetterName, which knows only the
  // small letters.
  const struct {
    const char16_t* stored;
    const char16_t* shown;
  } toShown[] = {{u"a", u"Альфа"}, {u"A", u"Альфа"}, {u"w", u"Омега"}, {u"", u""}, {u"q", u"Тета"}};
  for (const auto& c : toShown)
    EXPECT_EQ(ShownStarLetter(QString::fromUtf16(c.stored)), QString::fromUtf16(c.shown));
  // Every name goes to its code and back.
  for (const char16_t* name : {u"Альфа", u"Бета", u"Гамма", u"Дельта", u"Эпсилон", u"Дзета", u"Эта", u"Тета",
                               u"Йота", u"Каппа", u"Лямбда", u"Мю", u"Ню", u"Кси", u"Омикрон", u"Пи", u"Ро",
                               u"Сигма", u"Тау", u"Ипсилон", u"Фи", u"Хи", u"Пси", u"Омега"}) {
    const QString code = StoredStarLetter(QString::fromUtf16(name));
    // Unrecognised text would come back as a longer string, so the length proves that a code was
    // really found.
    EXPECT_EQ(code.size(), 1) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(ShownStarLetter(code), QString::fromUtf16(name));
  }
}

TEST(StarConstellation, ShownFromTheHeadersAndStoredFromTheLastParentheses) {
  const QStringList lines{QStringLiteral("before"), QStringLiteral("#Андромеда|And|0,1|0,2"),
                          QStringLiteral("[Граница]"), QStringLiteral("#Большая Медведица|UMa||")};
  // Only the two # lines give choices; the text before them and the section line are passed over.
  const QVector<TConstellationChoice> choices = ConstellationChoices(lines);
  ASSERT_EQ(choices.size(), 2);
  EXPECT_EQ(ConstellationChoiceText(choices[1]), QStringLiteral("Большая Медведица (UMa)"));
  // The abbreviation is matched without regard to case and shown as the header spells it. One
  // without a header is shown as it is.
  EXPECT_EQ(ShownStarConstellation(QStringLiteral("and"), choices), QStringLiteral("Андромеда (And)"));
  EXPECT_EQ(ShownStarConstellation(QStringLiteral("Xyz"), choices), QStringLiteral("Xyz"));
  EXPECT_EQ(StoredStarConstellation(QStringLiteral("Андромеда (And)")), QStringLiteral("And"));
  // The name itself may contain parentheses, so the last pair counts: (b) is skipped and Cyg
  // taken. Text without parentheses is stored whole.
  EXPECT_EQ(StoredStarConstellation(QStringLiteral("A (b) (Cyg)")), QStringLiteral("Cyg"));
  EXPECT_EQ(StoredStarConstellation(QStringLiteral("Ori")), QStringLiteral("Ori"));
  EXPECT_EQ(StoredStarConstellation(QString()), QString());
}

TEST(StarFields, LineRoundTripsAndFaultsAreNamed) {
  const QString line = QStringLiteral("1,76779309390854|-0.291751177018097|-1,46|9|a|CMa|Сириус|HR 2491");
  // The line mixes decimal comma and point, and both survive because the fields are carried as
  // text.
  EXPECT_EQ(StarLineOf(StarFieldsOfLine(line)), line);
  TStarFields f = StarFieldsOfLine(line);
  EXPECT_TRUE(StarFieldsFault(f).isEmpty());
  // An empty magnitude is allowed, as are either decimal separator, an exponent and blanks around
  // the number.
  for (const char* magnitude : {"", "-1,46", "5.5", "1e1", " 3 "}) {
    f.magnitude = QString::fromLatin1(magnitude);
    EXPECT_TRUE(StarFieldsFault(f).isEmpty()) << magnitude;
  }
  // 1e999 has the form of a number but exceeds the range of a double, about 1.8e308, and is
  // refused like the malformed ones.
  for (const char* magnitude : {"abc", "1,2,3", "1e999", "5m", "-"}) {
    f.magnitude = QString::fromLatin1(magnitude);
    EXPECT_FALSE(StarFieldsFault(f).isEmpty()) << magnitude;
  }
  // The loop left a bad magnitude in f. Without this reset the fault below could come from that
  // and not from the separator in the name.
  f = StarFieldsOfLine(line);
  f.name2 = QStringLiteral("a|b");
  EXPECT_FALSE(StarFieldsFault(f).isEmpty());
}

// The indexes used below count from 0 in this list: headers at 1 and 10, loose text at 0 and 2.
// The first block has its figure before its boundary, the second has no figure section.
const QStringList kFile{
    QStringLiteral("лишняя строка"),
    QStringLiteral("#Первое|Aaa|0,5|0,25"),
    QStringLiteral("текст до секций"),
    QStringLiteral("[Линии]"),
    QStringLiteral("1|2|Н"),
    QStringLiteral(""),
    QStringLiteral("3|4|к"),
    QStringLiteral("[Граница]"),
    QStringLiteral("5|6"),
    QStringLiteral("7|8"),
    QStringLiteral("#Второе|Bbb||"),
    QStringLiteral("[Граница]"),
    QStringLiteral("9|10"),
};

TEST(ConstellationBlock, ReadsEitherSectionOrderKeepingBlankLines) {
  const TConstellationBlockState s = ReadConstellationBlockState(kFile, 1);
  EXPECT_EQ(s.header, 1);
  // The end is the last line of the block itself, just before the header at 10; for the last block
  // it is the last line of the list.
  EXPECT_EQ(s.end, 9);
  EXPECT_EQ(s.figureSection, 3);
  EXPECT_EQ(s.boundarySection, 7);
  // The blank line keeps its place in the state, so positions in figure match the lines of the
  // section.
  EXPECT_EQ(s.figure, (QStringList{"1|2|Н", "", "3|4|к"}));
  EXPECT_EQ(s.boundary, (QStringList{"5|6", "7|8"}));

  const TConstellationBlockState t = ReadConstellationBlockState(kFile, 10);
  EXPECT_EQ(t.end, 12);
  EXPECT_EQ(t.boundarySection, 11);
  EXPECT_EQ(t.figureSection, 13);  // missing: block end + 1
  EXPECT_EQ(t.boundary, QStringList{"9|10"});
  EXPECT_TRUE(t.figure.isEmpty());

  // An index of -1 stands for no header and comes back as such.
  EXPECT_EQ(ReadConstellationBlockState(kFile, -1).header, -1);
  EXPECT_EQ(ConstellationHeaderIndices(kFile), (QVector<qsizetype>{1, 10}));
  EXPECT_EQ(ShownConstellationName(kFile[1]), QStringLiteral("Первое (Aaa)"));
  EXPECT_TRUE(ShownConstellationName(kFile[0]).isEmpty());
}

TEST(ConstellationBlock, ReSaveWritesBoundaryFirstAndLeavesTheRestAlone) {
  QStringList lines = kFile;
  TConstellationBlockState s = ReadConstellationBlockState(lines, 1);
  // Index 2 is the point 3|4, because the blank line occupies index 1. Passing true gives it the
  // mark that starts a new line.
  s.figure[2] = FigurePointLine(QStringLiteral("3"), QStringLiteral("4"), true);
  ASSERT_TRUE(ReSaveConstellationBlock(lines, s));
  // The block is rebuilt from the state alone: the loose text between header and first section is
  // not part of it and goes, so 13 lines become 12. Lines outside the block stay as they were.
  const QStringList expected{
      QStringLiteral("лишняя строка"), QStringLiteral("#Первое|Aaa|0,5|0,25"), QStringLiteral("[Граница]"),
      QStringLiteral("5|6"),           QStringLiteral("7|8"),                  QStringLiteral("[Линии]"),
      QStringLiteral("1|2|Н"),         QStringLiteral(""),                     QStringLiteral("3|4|Н"),
      QStringLiteral("#Второе|Bbb||"), QStringLiteral("[Граница]"),            QStringLiteral("9|10"),
  };
  EXPECT_EQ(lines, expected);
  // Read back: the same points, and the map's reader sees them.
  const TConstellationBlockState back = ReadConstellationBlockState(lines, 1);
  EXPECT_EQ(back.boundary, s.boundary);
  EXPECT_EQ(back.figure, s.figure);
  const QVector<TConstellationBlock> blocks = ReadConstellationBlocks(lines);
  ASSERT_EQ(blocks.size(), 2);
  EXPECT_EQ(blocks[0].boundary.size(), 2);
  // Two points from three lines, since the map's reader skips the blank one that the state keeps.
  ASSERT_EQ(blocks[0].figure.size(), 2);
  EXPECT_TRUE(blocks[0].figure[1].startsLine);
  EXPECT_EQ(blocks[1].boundary.size(), 1);

  // A block without sections gets both, the figure section empty.
  QStringList bare{QStringLiteral("#Третье|Ccc||")};
  // The header is the whole block here, so both section lines have to be created on saving.
  TConstellationBlockState b = ReadConstellationBlockState(bare, 0);
  b.boundary.append(BoundaryPointLine(QStringLiteral("1"), QStringLiteral("2")));
  ASSERT_TRUE(ReSaveConstellationBlock(bare, b));
  EXPECT_EQ(bare, (QStringList{"#Третье|Ccc||", "[Граница]", "1|2", "[Линии]"}));

  // Without a header nothing is written (not even at the top of the file).
  QStringList untouched = kFile;
  EXPECT_FALSE(ReSaveConstellationBlock(untouched, TConstellationBlockState{}));
  EXPECT_EQ(untouched, kFile);
}

TEST(ConstellationHeader, DuplicatesAreNameAndAbbreviationOfAnotherHeader) {
  EXPECT_EQ(ConstellationHeaderLine("Лира", "Lyr", "1", "2"), QStringLiteral("#Лира|Lyr|1|2"));
  EXPECT_EQ(DuplicateConstellationHeader(kFile, QStringLiteral("Второе"), QStringLiteral("Bbb"), -1), 10);
  // The last argument names the header being edited. It is left out of the search, so saving a
  // constellation under its own name is no duplicate.
  EXPECT_EQ(DuplicateConstellationHeader(kFile, QStringLiteral("Второе"), QStringLiteral("Bbb"), 10), -1);
  EXPECT_EQ(DuplicateConstellationHeader(kFile, QStringLiteral("Первое"), QStringLiteral("Aaa"), -1), 1);
  // Name and abbreviation must both match; the same name with another abbreviation is free.
  EXPECT_EQ(DuplicateConstellationHeader(kFile, QStringLiteral("Первое"), QStringLiteral("Ccc"), -1), -1);
  EXPECT_TRUE(FigureMarkStartsLine(QStringLiteral("н")));
  EXPECT_TRUE(FigureMarkStartsLine(QStringLiteral("Н")));
  EXPECT_FALSE(FigureMarkStartsLine(QStringLiteral("")));
  EXPECT_FALSE(FigureMarkStartsLine(QStringLiteral("К")));
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray FileBytes(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST(WriteCatalogue, AFailedWriteIsReportedAndTheOldFileStaysByteForByte) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = dir.filePath(QStringLiteral("Звезды.txt"));
  EXPECT_TRUE(WriteCatalogue(TStringList{"1|2|3", "4|5|6"}, name).isEmpty());
  const QByteArray kept = FileBytes(name);
  // Every line ends in CR LF, the last included. Comparing with a literal also proves that kept
  // holds real content before it serves as the reference.
  EXPECT_EQ(kept, QByteArray("1|2|3\r\n4|5|6\r\n"));

  QString fault;
  {
    // The new text is 17 bytes long, well over the 8 given to the limit. The block lifts the limit
    // before the file is examined.
    const TWriteLimit limit(8);
    ASSERT_TRUE(limit.active());
    fault = WriteCatalogue(TStringList{"7|8|9", "10|11|12"}, name);
  }
  EXPECT_TRUE(fault.contains(name)) << fault.toStdString();
  EXPECT_EQ(FileBytes(name), kept);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Звезды.txt"});  // no temporary left

  // Something that exists under the name but cannot be read is not replaced.
  const QString folder = dir.filePath(QStringLiteral("Созвездия.txt"));
  // A folder cannot be opened as a file whatever rights the test runs with, which file permissions
  // would not ensure.
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_FALSE(WriteCatalogue(TStringList{"#A|B||"}, folder).isEmpty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
