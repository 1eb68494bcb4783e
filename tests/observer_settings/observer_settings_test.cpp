#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstring>

#include "catalogs/city_list.h"
#include "common/list_files.h"
#include "common/settings_store.h"
#include "observer_settings/city_list_window.h"
#include "observer_settings/observer_settings_values.h"
#include "observer_settings/observer_settings_window.h"

namespace {

constexpr double kArcsecond = 3.14159265358979323846 / 180.0 / 3600.0;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

QStringList ReadLines(const QString& path) {
  TStringList list;
  LoadListFile(list, path);
  return list;
}

TObserverSettings SomeSettings() {
  TObserverSettings s;
  for (int i = 1; i <= 9; ++i) s.clPl[i] = 1000 * i;
  s.clFon = 0x102030;
  // Neither place survives a round trip through a 15-digit text.
  s.GeoDolg = std::nextafter(0.6588578752883421, 1.0);
  s.GeoSch = std::nextafter(0.9741735836486, 0.0);
  s.UTC = 3;
  s.StepTim = 1;
  return s;
}

TEST(ObserverSettingsTest, OkKeepsAnUntouchedPlaceBitForBit) {
  const TObserverSettings before = SomeSettings();
  TObserverSettingsWindow window(before);
  TStringList list = {QStringLiteral("[Программа: Nocturnia]"), QStringLiteral("GeoDolg=0,6588578752883421"),
                      QStringLiteral("GeoSch=0,9741735836486")};
  bool storedChanged = true;
  window.Store = [&](const TObserverSettings& s, bool placeChanged) {
    storedChanged = placeChanged;
    WriteObserverSettings(list, QString(), s, placeChanged);
  };
  ASSERT_TRUE(window.Button101Click());
  EXPECT_TRUE(SameBits(window.Values().GeoDolg, before.GeoDolg));
  EXPECT_TRUE(SameBits(window.Values().GeoSch, before.GeoSch));
  EXPECT_FALSE(storedChanged);
  EXPECT_EQ(list.at(1), QStringLiteral("GeoDolg=0,6588578752883421"));
  EXPECT_EQ(list.at(2), QStringLiteral("GeoSch=0,9741735836486"));
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("clFon"), -1), 0x102030);
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("clPl4"), -1), 4000);
}

TEST(ObserverSettingsTest, TypedPlaceIsReadThroughTheMask) {
  TObserverSettingsWindow window(SomeSettings());
  window.MaskEdit1->setFocus();
  window.MaskEdit1->selectAll();
  // Typing goes through the edit signal that marks the place as changed.
  emit window.MaskEdit1->textEdited(window.MaskEdit1->text());
  window.MaskEdit1->setText(QStringLiteral("+037°37'00,00\""));
  window.MaskEdit2->setText(QStringLiteral("+55°45'00,00\""));
  ASSERT_TRUE(window.Button101Click());
  EXPECT_TRUE(window.PlaceChanged());
  EXPECT_NEAR(window.Values().GeoDolg, (37 + 37 / 60.0) * 3600 * kArcsecond, 1e-12);
  EXPECT_NEAR(window.Values().GeoSch, (55 + 45 / 60.0) * 3600 * kArcsecond, 1e-12);
}

TEST(ObserverSettingsTest, StepRules) {
  const struct {
    const char* typed;
    double stored;
  } cases[] = {{"-2", 2}, {"0", 1}, {"3", 3}, {"-0", 1}, {"24", 24}};
  for (const auto& c : cases) {
    EXPECT_EQ(StepFromText(QString::fromLatin1(c.typed)), c.stored) << c.typed;
    TObserverSettingsWindow window(SomeSettings());
    window.Edit2->setText(QString::fromLatin1(c.typed));
    ASSERT_TRUE(window.Button101Click());
    EXPECT_EQ(window.Values().StepTim, c.stored) << c.typed;
  }
}

TEST(ObserverSettingsTest, SettingsFileIsWrittenOnceWithEveryKey) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Программа.ini"));
  TStringList list;
  TObserverSettings s = SomeSettings();
  s.StepTim = 6;
  s.bName = true;
  ASSERT_TRUE(WriteObserverSettings(list, path, s, true));
  const QStringList onDisk = ReadLines(path);
  EXPECT_EQ(ReadSettingFloat(onDisk, QStringLiteral("StepTim"), 0), 6);
  EXPECT_TRUE(ReadSettingBool(onDisk, QStringLiteral("bName"), false));
  EXPECT_NEAR(ReadSettingFloat(onDisk, QStringLiteral("GeoDolg"), 0), s.GeoDolg, 1e-14);
  // A file that cannot be written is said to have failed.
  EXPECT_FALSE(WriteObserverSettings(list, dir.path(), s, true));
}

const QStringList kCities = {QStringLiteral("Москва|0,656593405577076|0,97302567429839|3"),
                             QStringLiteral("Санкт-Петербург|0,528843197637955|1,04719755119660|3"),
                             QStringLiteral("Алматы|1,34739550484432|0,75572530521416|5")};

TEST(CityListTest, CityAtStartIsMatchedWithinOneArcsecond) {
  const TCity moscow = ReadCityLine(kCities.at(0));
  const struct {
    double dLon, dLat;
    bool match;
  } cases[] = {{0, 0, true},      {0.9, 0, true},   {0, -0.9, true}, {0.9, 0.9, true},
               {1.1, 0, false},   {0, 1.1, false},  {-1.1, 0.5, false}};
  for (const auto& c : cases) {
    const QString name =
        CityNameAt(kCities, moscow.longitude + c.dLon * kArcsecond, moscow.latitude + c.dLat * kArcsecond);
    EXPECT_EQ(name, c.match ? QStringLiteral("Москва") : NoCityText()) << c.dLon << " " << c.dLat;
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Города.txt"));
  ASSERT_TRUE(SaveListFile(kCities, path));
  TStringList lines;
  TCityListWindow window(lines, path, moscow.longitude + 0.5 * kArcsecond, moscow.latitude, 3);
  EXPECT_EQ(window.Edit1->text(), QStringLiteral("Москва"));
}

TEST(CityListTest, ListIsSortedAndRewritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Города.txt"));
  ASSERT_TRUE(SaveListFile(kCities, path));
  TStringList lines;
  TCityListWindow window(lines, path, 0, 0, 0);
  QStringList sorted = kCities;
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a < b; });
  EXPECT_EQ(ReadLines(path), sorted);
  EXPECT_EQ(QStringList(lines), sorted);
  EXPECT_EQ(window.StringGrid1->rowCount(), 3);

  QStringList errors;
  window.ReportError = [&errors](const QString& text) { errors << text; };
  window.Edit1->setText(QStringLiteral("Казань"));
  window.Edit2->setText(QStringLiteral("3"));
  window.Button2Click();
  EXPECT_TRUE(errors.isEmpty());
  const QStringList after = ReadLines(path);
  ASSERT_EQ(after.size(), 4);
  EXPECT_TRUE(CityLinesSorted(after));
  EXPECT_EQ(FieldOf(after.at(1), 1), QStringLiteral("Казань"));
  EXPECT_EQ(QStringList(lines), after);

  // Deleting the selected line rewrites the file without it.
  window.Confirm = [](const QString&) { return true; };
  window.SelectLine(1);
  window.Button4Click();
  EXPECT_EQ(ReadLines(path), sorted);
}

// The table writes the degrees without leading zeros (the fields keep the
// masks' digits): -0.00349065850398866 rad = -0.2° = -0°12'00,00", and
// 0.0977384381116825 rad = 5.6° = +5°36'00,00".
TEST(CityListTest, TableShowsWholeDegreesWithoutLeadingZeros) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Города.txt"));
  ASSERT_TRUE(SaveListFile(QStringList{QStringLiteral("Аккра|-0,00349065850398866|0,0977384381116825|0")}, path));
  TStringList lines;
  TCityListWindow window(lines, path, 0, 0, 0);
  ASSERT_EQ(window.StringGrid1->rowCount(), 1);
  EXPECT_EQ(window.StringGrid1->item(0, 1)->text(), QStringLiteral("-0°12'00,00\""));
  EXPECT_EQ(window.StringGrid1->item(0, 2)->text(), QStringLiteral("+5°36'00,00\""));
}

TEST(CityListTest, UnreadableFileIsLeftAsItWas) {
  QTemporaryDir dir;
  // A folder in the file's place cannot be read as a list.
  const QString path = dir.filePath(QStringLiteral("Города.txt"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Города.txt")));
  ASSERT_TRUE(SaveListFile(QStringList{QStringLiteral("inside")}, path + QStringLiteral("/keep.txt")));
  TStringList lines = {QStringLiteral("Москва|0,65|0,97|3")};
  TCityListWindow window(lines, path, 0, 0, 0);
  EXPECT_FALSE(window.file().readable());
  QStringList errors;
  window.ReportError = [&errors](const QString& text) { errors << text; };
  window.Edit1->setText(QStringLiteral("Тверь"));
  window.Button2Click();
  EXPECT_EQ(errors.size(), 1);
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_EQ(ReadLines(path + QStringLiteral("/keep.txt")), QStringList{QStringLiteral("inside")});
  EXPECT_EQ(QStringList(lines), QStringList{QStringLiteral("Москва|0,65|0,97|3")});
}

TEST(CityListTest, MissingFileStartsAnEmptyListThatMayBeWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Города.txt"));
  TStringList lines;
  TCityListWindow window(lines, path, 0.5, 0.9, 2);
  EXPECT_TRUE(window.file().readable());
  EXPECT_EQ(window.Edit1->text(), NoCityText());
  QStringList errors;
  window.ReportError = [&errors](const QString& text) { errors << text; };
  // Change and delete on the empty list do nothing.
  window.Button3Click();
  window.Button4Click();
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
  window.Edit1->setText(QStringLiteral("Тверь"));
  window.Button2Click();
  ASSERT_EQ(ReadLines(path).size(), 1);
  // The untouched place goes into the line as stored.
  EXPECT_EQ(ReadCityLine(ReadLines(path).at(0)).longitude, 0.5);
}

TEST(CityListTest, BarInNameOrZoneIsRefused) {
  EXPECT_TRUE(CityFieldProblem(QStringLiteral("Москва"), QStringLiteral("3")).isEmpty());
  EXPECT_FALSE(CityFieldProblem(QStringLiteral("Мос|ква"), QStringLiteral("3")).isEmpty());
  EXPECT_FALSE(CityFieldProblem(QStringLiteral("Москва"), QStringLiteral("3|4")).isEmpty());

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Города.txt"));
  ASSERT_TRUE(SaveListFile(kCities, path));
  TStringList lines;
  TCityListWindow window(lines, path, 0, 0, 0);
  const QStringList before = ReadLines(path);
  QStringList errors;
  window.ReportError = [&errors](const QString& text) { errors << text; };
  for (const auto& [name, zone] : {std::pair{"Мос|ква", "3"}, std::pair{"Москва", "3|"}}) {
    window.Edit1->setText(QString::fromUtf8(name));
    window.Edit2->setText(QString::fromUtf8(zone));
    window.Button2Click();
    window.SelectLine(0);
    window.Edit1->setText(QString::fromUtf8(name));
    window.Edit2->setText(QString::fromUtf8(zone));
    window.Button3Click();
  }
  EXPECT_EQ(errors.size(), 4);
  EXPECT_EQ(ReadLines(path), before);
}

TEST(CityListTest, ChosenCityGoesIntoTheSettingsWindow) {
  TObserverSettingsWindow window(SomeSettings());
  window.OpenCityList = [](double, double, double, QString& lon, QString& lat, QString& zone) {
    lon = QStringLiteral("+037°37'00,00\"");
    lat = QStringLiteral("+55°45'00,00\"");
    zone = QStringLiteral("3");
    return true;
  };
  window.Button13Click();
  EXPECT_EQ(window.Edit1->text(), QStringLiteral("3"));
  ASSERT_TRUE(window.Button101Click());
  EXPECT_TRUE(window.PlaceChanged());
  EXPECT_NEAR(window.Values().GeoDolg, (37 + 37 / 60.0) * 3600 * kArcsecond, 1e-12);
}

}  // namespace
