// Damaged lines of the catalogues, told apart from good ones without any
// message, and the refusal of paths that are no regular file of a sane size.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <sys/stat.h>

#include "catalogs/catalogue_check.h"
#include "common/list_files.h"

namespace {

// Checks how catalogue lines are judged and how whole catalogues are loaded. A table of single
// lines goes through the damage check of its catalogue kind; then come the shipped files, the
// wording of the damage message and the filtering of DeltaT rows. The last group gives the loader
// a folder, a FIFO and an oversized file, and expects a message and an empty list. A case's name
// becomes part of the test's name, so it must be unique and made of ASCII letters and digits.
struct TLineCase {
  const char* Name;
  TCatalogueKind Kind;
  const char* Line;  // UTF-8
  bool Damaged;
};

// Most rows differ from a good line in one field. Comma and point both pass as decimal separator,
// while two separators in a number do not. Beyond the pole means an angle above π/2, about 1.5708,
// which is why 1,6 is already damaged. Absent data is no damage: a blank star line, a city without
// a zone, a header with empty label fields and a DeltaT row with only its year all pass.
const TLineCase kLines[] = {
    {"StarShipped", TCatalogueKind::Stars, "0,0220929594481616|-0,0087799757648937|6,29|||Psc||HR 2", false},
    {"StarPointSeparator", TCatalogueKind::Stars, "1.5|0.2|-1.46|9|a|CMa|Сириус|", false},
    {"StarThreeFields", TCatalogueKind::Stars, "1,5|0,2|3", false},
    {"StarBlank", TCatalogueKind::Stars, "   ", false},
    {"StarExponent", TCatalogueKind::Stars, "1E-6|-1,5E-3|4", false},
    {"StarJunkRa", TCatalogueKind::Stars, "\x01\x7fzz|0,2|3", true},
    {"StarTextOnly", TCatalogueKind::Stars, "просто текст", true},
    {"StarBeyondPole", TCatalogueKind::Stars, "1|1,6|3", true},
    {"StarGiant", TCatalogueKind::Stars, "1|0,5|-1e30", true},
    {"StarInfinite", TCatalogueKind::Stars, "1|0,5|INF", true},
    {"StarTwoSeparators", TCatalogueKind::Stars, "1,2,3|0,5|3", true},
    {"FigureHeader", TCatalogueKind::Constellations, "#Андромеда|And|0,0130899693899575|0,750491578357562", false},
    {"FigureHeaderNoLabel", TCatalogueKind::Constellations, "#Андромеда|And||", false},
    {"FigureSection", TCatalogueKind::Constellations, "[Граница]", false},
    {"FigurePoint", TCatalogueKind::Constellations, "6,01205364387002|0,61380088199987", false},
    {"FigureLinePoint", TCatalogueKind::Constellations, "6,012|0,613|Н", false},
    {"FigureHeaderBadLabel", TCatalogueKind::Constellations, "#Андромеда|And|abc|0,7", true},
    {"FigurePointJunk", TCatalogueKind::Constellations, "xyz|0,5", true},
    {"FigurePointBeyondPole", TCatalogueKind::Constellations, "1|2|Н", true},
    {"CityShipped", TCatalogueKind::Cities, "Абаза|1,5724156432749|0,919003117637614|7", false},
    {"CityNoZone", TCatalogueKind::Cities, "Абаза|1,57|0,91", false},
    {"CityJunkLongitude", TCatalogueKind::Cities, "Город|восток|0,9|3", true},
    {"CityBeyondPole", TCatalogueKind::Cities, "Город|0,6|7|3", true},
    {"CityZoneOfNoEarth", TCatalogueKind::Cities, "Город|0,6|0,9|1e308", true},
    {"DeltaTShipped", TCatalogueKind::DeltaT, "-720,0 20550,59", false},
    {"DeltaTYearOnly", TCatalogueKind::DeltaT, "2030", false},
    {"DeltaTHuge", TCatalogueKind::DeltaT, "2000.5 9999999", true},
    {"DeltaTJunkYear", TCatalogueKind::DeltaT, "19x0.0 63.0", true},
    {"DeltaTNoYear", TCatalogueKind::DeltaT, "       63.0", true},
};

class CatalogueLine : public ::testing::TestWithParam<TLineCase> {};

TEST_P(CatalogueLine, IsDamagedOnlyWhenANumberFieldCannotBeRead) {
  const TLineCase& c = GetParam();
  // The table holds UTF-8 bytes, so the Cyrillic names must be decoded as such before the check.
  const QString line = QString::fromUtf8(c.Line);
  // A catalogue kind without a case in the switch would leave this false, and its damaged rows
  // would then fail the comparison.
  bool damaged = false;
  switch (c.Kind) {
    case TCatalogueKind::Stars: damaged = StarLineDamaged(line); break;
    case TCatalogueKind::Constellations: damaged = ConstellationLineDamaged(line); break;
    case TCatalogueKind::Cities: damaged = CityLineDamaged(line); break;
    case TCatalogueKind::DeltaT: damaged = DeltaTLineDamaged(line, -1e9); break;
  }
  EXPECT_EQ(damaged, c.Damaged) << c.Line;
}

// Turns each row into a test of its own, named after the row, so a failure points at the line
// concerned.
INSTANTIATE_TEST_SUITE_P(Lines, CatalogueLine, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<TLineCase>& info) { return std::string(info.param.Name); });

TEST(CatalogueDamage, TheShippedCataloguesHaveNoDamagedLine) {
  const std::pair<const char*, TCatalogueKind> files[] = {{"Звезды.txt", TCatalogueKind::Stars},
                                                          {"Созвездия.txt", TCatalogueKind::Constellations},
                                                          {"Города.txt", TCatalogueKind::Cities},
                                                          {"DeltaT.dat", TCatalogueKind::DeltaT}};
  for (const auto& [name, kind] : files) {
    TStringList lines;
    const QString path = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/") + QString::fromUtf8(name);
    // The loader returns its message as text; an empty one means that nothing was wrong.
    EXPECT_EQ(LoadCheckedCatalogue(kind, path, lines), QString()) << name;
    // Keeps an empty list from passing as an undamaged catalogue.
    EXPECT_GT(lines.size(), 10) << name;
  }
}

TEST(CatalogueDamage, TheMessageNamesTheFileTheCountAndTheFirstLines) {
  QStringList lines;
  // Every third line is junk, starting with the second: i = 1, 4, 7, 10, 13, 16 and 19, seven
  // lines of 20.
  for (int i = 0; i < 20; ++i) lines << (i % 3 == 1 ? QStringLiteral("мусор") : QStringLiteral("1|0,5|3"));
  const TCatalogueDamage d = FindDamagedLines(TCatalogueKind::Stars, lines);
  EXPECT_EQ(d.Count, 7);
  EXPECT_EQ(d.First, (QVector<qsizetype>{2, 5, 8, 11, 14}));
  const QString text = CatalogueDamageText(QStringLiteral("/папка/Звезды.txt"), d);
  // The "…" stands for the two damaged lines left out of the list.
  EXPECT_EQ(text, QStringLiteral("Файл \"/папка/Звезды.txt\" поврежден: строк, которые не удалось прочитать: 7 "
                                 "(строки 2, 5, 8, 11, 14, …).\r\nЭти строки пропущены; сам файл не изменен."));
  // Without damage there is no message at all, even though a file name is given.
  EXPECT_EQ(CatalogueDamageText(QStringLiteral("x"), FindDamagedLines(TCatalogueKind::Stars, {})), QString());
}

TEST(CatalogueDamage, RowsOfDeltaTOutOfOrderOrDamagedAreLeftOut) {
  // Years must rise from row to row. 1980 is refused because 1990 came before it. The damaged row
  // 2000.5 must not count as the latest year, or the good row 2000.0 after it would be refused
  // too.
  const QStringList rows{QStringLiteral("1990.0 56.86"), QStringLiteral("2000.5 9999999"),
                         QStringLiteral("1980.0 50.54"),  QStringLiteral(""),
                         QStringLiteral("2000.0 63.83"), QStringLiteral("20x0.0 64.0"),
                         QStringLiteral("2010.0 66.07")};
  EXPECT_EQ(UsableDeltaTLines(rows), (QStringList{QStringLiteral("1990.0 56.86"), QStringLiteral("2000.0 63.83"),
                                                 QStringLiteral("2010.0 66.07")}));
  // The blank fourth row is left out of the usable lines but is not reported as damage.
  EXPECT_EQ(FindDamagedLines(TCatalogueKind::DeltaT, rows).First, (QVector<qsizetype>{2, 3, 6}));
}

enum class TNotAFile { Folder, Fifo, Huge };

class CataloguePath : public ::testing::TestWithParam<TNotAFile> {};

TEST_P(CataloguePath, WhatIsNoRegularFileOfASaneSizeIsRefusedByName) {
  QTemporaryDir dir;
  // The name is that of a real catalogue, so the refusal has to come from what the path is, not
  // from its name.
  const QString path = dir.filePath(QStringLiteral("Звезды.txt"));
  QString expected;
  switch (GetParam()) {
    case TNotAFile::Folder:
      ASSERT_TRUE(QDir().mkdir(path));
      expected = QStringLiteral("Не является файлом: ");
      break;
    case TNotAFile::Fifo:
      // Opening a FIFO without a writer would block for ever.
      ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
      expected = QStringLiteral("Не является файлом: ");
      break;
    case TNotAFile::Huge: {
      // The braces of this case close the file before the loader looks at it.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // One byte over the limit, the smallest size that has to be refused.
      ASSERT_TRUE(f.resize(kMaxListFileBytes + 1));  // sparse
      expected = QStringLiteral("Файл больше 64 МБ, он не загружен: ");
      break;
    }
  }
  // Starts with an old line, so the check at the end proves that a refusal empties the list
  // instead of leaving earlier content in it.
  TStringList lines{QStringLiteral("прежняя строка")};
  const QString message = LoadCheckedCatalogue(TCatalogueKind::Stars, path, lines);
  // The message shows the path with the platform's own separators, so the expected text is
  // converted the same way.
  EXPECT_EQ(message, expected + QDir::toNativeSeparators(path));
  EXPECT_TRUE(lines.isEmpty());
}

std::string NotAFileName(const ::testing::TestParamInfo<TNotAFile>& info) {
  // Indexed by the enum's value, so the names must stay in the order of TNotAFile, and a new
  // enumerator needs a name here.
  static const char* const kNames[] = {"Folder", "Fifo", "Huge"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(NotAFile, CataloguePath,
                         ::testing::Values(TNotAFile::Folder, TNotAFile::Fifo, TNotAFile::Huge), NotAFileName);

}  // namespace
