// The catalogue files the program ships, loaded the way the program loads them.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>

#include "catalogs/city_list.h"
#include "catalogs/constellation_lines.h"
#include "core/delta_t.h"
#include "catalogs/greek_letters.h"
#include "catalogs/star_table.h"
#include "common/cp1251.h"
#include "common/list_files.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"

namespace {

constexpr double kPi = std::numbers::pi;

QString ShippedFile(const char* name) {
  return QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/") + QString::fromUtf8(name);
}

TStringList Load(const char* name) {
  TStringList lines;
  EXPECT_TRUE(LoadListFile(lines, ShippedFile(name))) << name;
  EXPECT_EQ(lines.encoding, ListFileEncoding::Windows1251) << name;
  return lines;
}

// The files hold numbers as the program writes them (general floating format,
// Russian-locale comma), so an edit that rewrites a line keeps its form.
QString AsProgramWrites(const QString& field) {
  return FloatToText(ReadReal(field)).replace(u'.', u',');
}

double Hms(double h, double m, double s) { return (h + m / 60 + s / 3600) * kPi / 12; }
double Dms(double d, double m, double s) { return std::copysign(std::fabs(d) + m / 60 + s / 3600, d) * kPi / 180; }

TEST(ShippedCatalogues, FilesAreWindows1251WithCrLf) {
  // The file each must contain, proving the code page (the same bytes read as
  // UTF-8 would not give it).
  const struct {
    const char* file;
    const char* text;
  } files[] = {{"Звезды.txt", "|Сириус|"},
               {"Созвездия.txt", "#Большая Медведица|UMa|"},
               {"DeltaT.dat", "2000"},
               {"Города.txt", "Москва|"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    QFile file(ShippedFile(f.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 2);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                 bytes.startsWith("\xFE\xFF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains('\0'));
    EXPECT_FALSE(bytes.contains('\x98'));  // the one byte the code page leaves unassigned
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
      }
      if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
      }
    }
    EXPECT_TRUE(DecodeCp1251(bytes).contains(QString::fromUtf8(f.text)));
    EXPECT_EQ(EncodeCp1251(DecodeCp1251(bytes)), bytes);
  }
}

TEST(ShippedCatalogues, Stars) {
  const TStringList lines = Load("Звезды.txt");
  const TStringList constellationLines = Load("Созвездия.txt");
  QSet<QString> abbreviations;
  for (const TConstellationBlock& block : ReadConstellationBlocks(constellationLines))
    abbreviations.insert(block.header.abbreviation);

  QVector<TZwezd> table;
  int methodZw = 0;
  ParseStarTable(lines, table, methodZw);
  ASSERT_GE(table.size(), 8000);
  EXPECT_LE(table.size(), 9110);  // the whole catalogue has 9 110 entries
  QSet<QString> hr;
  int named = 0;
  for (qsizetype i = 0; i < table.size(); ++i) {
    const TZwezd& star = table[i];
    SCOPED_TRACE(lines[i].toStdString());
    ASSERT_EQ(lines[i].count(u'|'), 7);
    for (int field = 1; field <= 3; ++field)
      EXPECT_EQ(AsProgramWrites(FieldOf(lines[i], field, u'|')), FieldOf(lines[i], field, u'|'));
    EXPECT_GE(star.a, 0.0);
    EXPECT_LT(star.a, 2 * kPi);
    EXPECT_LE(std::fabs(star.b), kPi / 2);
    EXPECT_GE(star.m, -1.5);
    EXPECT_LE(star.m, 6.5);
    EXPECT_TRUE(star.s2.isEmpty() || !GreekLetterName(star.s2).isEmpty());
    EXPECT_TRUE(abbreviations.contains(star.s3));
    EXPECT_TRUE(star.s5.startsWith(QStringLiteral("HR ")));
    EXPECT_FALSE(hr.contains(star.s5));
    hr.insert(star.s5);
    named += star.s4.isEmpty() ? 0 : 1;
  }
  EXPECT_GT(named, 300);

  // Bright stars by their Russian names; positions J2000 from the Hipparcos
  // catalogue (ESA 1997), magnitudes as in the Bright Star Catalogue.
  const struct {
    const char* name;
    const char* hr;
    const char* letter;
    const char* constellation;
    double a, b, m;
  } bright[] = {
      {"Сириус", "HR 2491", "a", "CMa", Hms(6, 45, 8.917), Dms(-16, 42, 58.02), -1.46},
      {"Вега", "HR 7001", "a", "Lyr", Hms(18, 36, 56.336), Dms(38, 47, 1.28), 0.03},
      {"Полярная", "HR 424", "a", "UMi", Hms(2, 31, 49.09), Dms(89, 15, 50.8), 2.02},
      {"Бетельгейзе", "HR 2061", "a", "Ori", Hms(5, 55, 10.305), Dms(7, 24, 25.43), 0.50},
  };
  for (const auto& s : bright) {
    SCOPED_TRACE(s.name);
    qsizetype found = -1;
    for (qsizetype i = 0; i < lines.size() && found < 0; ++i)
      if (FieldOf(lines[i], 7, u'|') == QString::fromUtf8(s.name)) found = i;
    ASSERT_GE(found, 0);
    const TZwezd star = StarAt(lines, {}, 0, found);  // memory mode 0: parsed from the line
    EXPECT_EQ(star.s5, QString::fromUtf8(s.hr));
    EXPECT_EQ(star.s2, QString::fromUtf8(s.letter));
    EXPECT_EQ(star.s3, QString::fromUtf8(s.constellation));
    // The catalogue gives 0.1 s of time and 1" of arc: 2" covers both.
    const double arcsecond = kPi / 180 / 3600;
    EXPECT_NEAR(star.a * std::cos(star.b), s.a * std::cos(s.b), 2 * arcsecond);
    EXPECT_NEAR(star.b, s.b, 2 * arcsecond);
    EXPECT_DOUBLE_EQ(star.m, s.m);
  }
}

TEST(ShippedCatalogues, Constellations) {
  const TStringList lines = Load("Созвездия.txt");
  const QVector<TConstellationBlock> blocks = ReadConstellationBlocks(lines);
  ASSERT_EQ(blocks.size(), 89);
  QSet<QString> abbreviations, names;
  for (const TConstellationBlock& block : blocks) {
    SCOPED_TRACE(block.header.name.toStdString());
    abbreviations.insert(block.header.abbreviation);
    names.insert(block.header.name);
    EXPECT_EQ(block.header.abbreviation.size(), 3);
    EXPECT_FALSE(block.header.name.contains(QChar(0x2005)));
    EXPECT_EQ(block.header.name, block.header.name.simplified());
    EXPECT_TRUE(block.header.hasLabel);
    ASSERT_TRUE(block.hasBoundarySection);
    ASSERT_GE(block.boundary.size(), 4);
    EXPECT_EQ(block.boundary.first().a, block.boundary.last().a);  // closed outline
    EXPECT_EQ(block.boundary.first().b, block.boundary.last().b);
    ASSERT_TRUE(block.hasFigureSection);
    ASSERT_FALSE(block.figure.isEmpty());
    EXPECT_TRUE(block.figure.first().startsLine);
    for (const TBoundaryPoint& p : block.boundary) {
      EXPECT_GE(p.a, 0.0);
      EXPECT_LT(p.a, 2 * kPi);
      EXPECT_LE(std::fabs(p.b), kPi / 2);
    }
  }
  EXPECT_EQ(abbreviations.size(), 88);
  EXPECT_EQ(names.size(), 89);
  EXPECT_TRUE(names.contains(QStringLiteral("Змея (Голова)")));
  EXPECT_TRUE(names.contains(QStringLiteral("Змея (Хвост)")));
  EXPECT_TRUE(names.contains(QStringLiteral("Большая Медведица")));
  const qsizetype orion = FindConstellationHeader(lines, QStringLiteral("Орион"));
  ASSERT_GE(orion, 0);
  EXPECT_EQ(FieldOf(lines[orion], 2, u'|'), QStringLiteral("Ori"));
}

TEST(ShippedCatalogues, DeltaT) {
  const TStringList lines = Load("DeltaT.dat");
  QVector<TDeltaT> table;
  for (const QString& line : lines) table.append(ParseDeltaTLine(line.toStdString()));
  ASSERT_GT(table.size(), 900);
  EXPECT_DOUBLE_EQ(table.first().Year, -720.0);
  EXPECT_GE(table.last().Year, 2030.0);
  int rows2000 = 0;
  for (qsizetype i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(lines[i].toStdString());
    EXPECT_LE(lines[i].size(), 15);
    EXPECT_EQ(lines[i].at(6), u' ');
    if (i > 0) {
      EXPECT_GT(table[i].Year, table[i - 1].Year);
    }
    // The year has at most one decimal and stands in characters 1-6.
    EXPECT_DOUBLE_EQ(table[i].Year * 2, std::round(table[i].Year * 2));
    if (table[i].Year == 2000.0) {
      ++rows2000;
      EXPECT_NEAR(table[i].Sec, 63.83, 0.05);
    }
    if (table[i].Year >= 1900.0) {
      EXPECT_GT(table[i].Sec, -5.0);
      EXPECT_LT(table[i].Sec, 75.0);
    }
    // No jumps between half-years in the observed era beyond what the Earth does.
    if (i > 0 && table[i - 1].Year >= 1657.0) {
      EXPECT_LT(std::fabs(table[i].Sec - table[i - 1].Sec), 3.0);
    }
  }
  EXPECT_EQ(rows2000, 1);
}

// The present: observed ΔT since 2020 lies within 69.0-69.45 s (the monthly
// values peak at 69.44 s in mid-2020; TT - UTC = 69.184 s since the leap
// second of 2017, |UT1 - UTC| small); the table keeps there instead of
// following the old long-term predictions upwards, and stays level after the
// last observations.
TEST(ShippedCatalogues, DeltaTOfThePresent) {
  const TStringList lines = Load("DeltaT.dat");
  std::vector<TDeltaT> table;
  for (const QString& line : lines) table.push_back(ParseDeltaTLine(line.toStdString()));
  for (const TDeltaT& row : table) {
    if (row.Year < 2020.0) continue;
    SCOPED_TRACE(row.Year);
    EXPECT_GE(row.Sec, 69.0);
    EXPECT_LE(row.Sec, 69.45);
    if (row.Year > 2023.0) {
      EXPECT_NEAR(row.Sec, 69.19, 0.0005);
    }
  }
  // The last observed rows (means of the monthly values).
  const struct {
    double year, sec;
  } observed[] = {{2022.0, 69.29}, {2023.0, 69.166}};
  for (const auto& o : observed) {
    SCOPED_TRACE(o.year);
    const auto row = std::find_if(table.begin(), table.end(), [&](const TDeltaT& r) { return r.Year == o.year; });
    ASSERT_NE(row, table.end());
    EXPECT_NEAR(row->Sec, o.sec, 0.0005);
  }
}

TEST(ShippedCatalogues, Cities) {
  const TStringList lines = Load("Города.txt");
  // The source's 2 062 rows less 125 city districts and historical places.
  ASSERT_EQ(lines.size(), 1937);
  EXPECT_TRUE(CityLinesSorted(lines));
  QSet<QString> names;
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    ASSERT_EQ(line.count(u'|'), 3);
    for (int field = 2; field <= 4; ++field)
      EXPECT_EQ(AsProgramWrites(FieldOf(line, field, u'|')), FieldOf(line, field, u'|'));
    const TCity city = ReadCityLine(line);
    EXPECT_FALSE(names.contains(city.name));
    names.insert(city.name);
    EXPECT_LE(std::fabs(city.longitude), kPi);
    EXPECT_LE(std::fabs(city.latitude), kPi / 2);
    EXPECT_GE(city.zone, -12.0);
    EXPECT_LE(city.zone, 14.0);
  }
  const struct {
    const char* name;
    double longitude, latitude, zone;
  } known[] = {{"Москва", 37.61556, 55.75222, 3}, {"Новосибирск", 82.9346, 55.0415, 7},
               {"Киров (Россия, Кировская обл.)", 49.66007, 58.59665, 3}};
  for (const auto& k : known) {
    SCOPED_TRACE(k.name);
    const qsizetype i = FindCityAt(lines, k.longitude * kPi / 180, k.latitude * kPi / 180);
    ASSERT_GE(i, 0);
    const TCity city = ReadCityLine(lines[i]);
    EXPECT_EQ(city.name, QString::fromUtf8(k.name));
    EXPECT_DOUBLE_EQ(city.zone, k.zone);
  }
}

}  // namespace
