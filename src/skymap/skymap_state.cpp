#include "skymap/skymap_state.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QTimeZone>

#include <cmath>
#include <numbers>

#include "catalogs/catalogue_check.h"
#include "common/program_files.h"
#include "common/settings_store.h"
#include "common/text_formats.h"
#include "core/calendar.h"
#include "core/delta_t.h"

double GeoDolg = 0, GeoSch = 0, UTC = 0, StepTim = 1, CurrentJD = 2451545.0, TimeStep = 0;
int clPl[10] = {0};
int clSoln = 0, clLuna = 0, clZwezda = 0, clFon = 0, clSetka = 0, clGranZw = 0, clLineZw = 0, clNameZw = 0;
bool bGran = true, bLine = true, bName = true;
int MethodZw = 1;
int Polinom = 2;
bool Obnowlenie = false;

TStringList StarLines, ConstellationLines, DeltaTLines, CityLines;
QString StarFileName, ConstellationFileName, DeltaTFileName, CityFileName;
QVector<TZwezd> StarTable;

int CoordinateSystem = 1;
double ViewA[3] = {0, 0, 0}, ViewB[3] = {0, 0, 0}, ViewC[3] = {0, 0, 0};
double Zoom = 3;
int CenterX = 0, CenterY = 0;
double BaseRadius = 0;
bool RefractionOn = false;
double BackgroundKey = -1, StarsKey = -1;
unsigned char DrawEpoch = 0;
THoverNames HoverNames;

QString FollowedObject;
QString HighlightedConstellation;
bool TrailOn = false;

bool StartedUp = false;
TAstroTr AstroTr;

QVector<TSettingKey> SettingKeys(double utcHours) {
  const double pi = std::numbers::pi;
  return {
      {QStringLiteral("Obnowlenie"), QStringLiteral("0")},
      {QStringLiteral("clPl1"), QStringLiteral("8454143")},
      {QStringLiteral("clPl2"), QStringLiteral("33023")},
      {QStringLiteral("clPl3"), QStringLiteral("12615680")},
      {QStringLiteral("clPl4"), QStringLiteral("8421631")},
      {QStringLiteral("clPl5"), QStringLiteral("4227200")},
      {QStringLiteral("clPl6"), QStringLiteral("9276813")},
      {QStringLiteral("clPl7"), QStringLiteral("16777088")},
      {QStringLiteral("clPl8"), QStringLiteral("16744576")},
      {QStringLiteral("clPl9"), QStringLiteral("14408667")},
      {QStringLiteral("clSoln"), QStringLiteral("65535")},
      {QStringLiteral("clLuna"), QStringLiteral("12632256")},
      {QStringLiteral("clZwezda"), QStringLiteral("16777215")},
      {QStringLiteral("clFon"), QStringLiteral("0")},
      {QStringLiteral("clSetka"), QStringLiteral("64")},
      {QStringLiteral("clGranZw"), QStringLiteral("255")},
      {QStringLiteral("clLineZw"), QStringLiteral("16711680")},
      {QStringLiteral("clNameZw"), QStringLiteral("32768")},
      {QStringLiteral("bGran"), QStringLiteral("1")},
      {QStringLiteral("bLine"), QStringLiteral("1")},
      {QStringLiteral("bName"), QStringLiteral("1")},
      {QStringLiteral("MethodZw"), QStringLiteral("1")},
      {QStringLiteral("GeoDolg"), FloatToText((utcHours - 1) * pi / 12)},
      {QStringLiteral("GeoSch"), FloatToText(pi / 4)},
      {QStringLiteral("UTC"), FloatToText(utcHours)},
      {QStringLiteral("StepTim"), QStringLiteral("1")},
      {QStringLiteral("Polinom"), QStringLiteral("2")},
      {QStringLiteral("Coordinate"), QStringLiteral("1")},
      {QStringLiteral("TheoryPlanet"), QStringLiteral("0")},
      {QStringLiteral("TheoryMoon"), QStringLiteral("0")},
      {QStringLiteral("Equinox"), QStringLiteral("Now")},
      {QStringLiteral("Light"), QStringLiteral("1")},
      {QStringLiteral("Nut"), QStringLiteral("1")},
      {QStringLiteral("Parallax"), QStringLiteral("1")},
  };
}

double SystemStandardUtcHours() {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  return zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 3600.0;
}

QStringList RebuildSettingsList(const QStringList& current, const QString& title, double utcHours) {
  QStringList rebuilt;
  rebuilt.append(QStringLiteral("[Программа: %1]").arg(title));
  for (const TSettingKey& k : SettingKeys(utcHours)) rebuilt.append(SettingLine(current, k.key, k.defaultValue));
  return rebuilt;
}

QString ReadSettingsIntoState() {
  const QStringList& s = SettingsList;
  const double utcDefault = SystemStandardUtcHours();
  // Defaults come from the key table, so that the rebuilt file and the state
  // can never disagree.
  QHash<QString, QString> defaults;
  for (const TSettingKey& k : SettingKeys(utcDefault)) defaults.insert(k.key, k.defaultValue);
  auto integer = [&](const QString& key) {
    return static_cast<int>(ReadSettingInteger(s, key, defaults.value(key).toLongLong()));
  };
  auto boolean = [&](const QString& key) { return ReadSettingBool(s, key, defaults.value(key) == u"1"); };
  auto real = [&](const QString& key) { return ReadSettingFloat(s, key, ReadReal(defaults.value(key))); };

  Obnowlenie = boolean(QStringLiteral("Obnowlenie"));
  for (int i = 1; i <= 9; ++i) clPl[i] = integer(QStringLiteral("clPl%1").arg(i));
  clSoln = integer(QStringLiteral("clSoln"));
  clLuna = integer(QStringLiteral("clLuna"));
  clZwezda = integer(QStringLiteral("clZwezda"));
  clFon = integer(QStringLiteral("clFon"));
  clSetka = integer(QStringLiteral("clSetka"));
  clGranZw = integer(QStringLiteral("clGranZw"));
  clLineZw = integer(QStringLiteral("clLineZw"));
  clNameZw = integer(QStringLiteral("clNameZw"));
  bGran = boolean(QStringLiteral("bGran"));
  bLine = boolean(QStringLiteral("bLine"));
  bName = boolean(QStringLiteral("bName"));
  MethodZw = integer(QStringLiteral("MethodZw"));
  GeoDolg = real(QStringLiteral("GeoDolg"));
  GeoSch = real(QStringLiteral("GeoSch"));
  UTC = real(QStringLiteral("UTC"));
  StepTim = real(QStringLiteral("StepTim"));
  Polinom = integer(QStringLiteral("Polinom"));
  CoordinateSystem = integer(QStringLiteral("Coordinate"));
  // A value no theory answers to (Pluto95 is never a setting) falls back to
  // the built-in series rather than sending every body to the wrong table.
  const int planet = integer(QStringLiteral("TheoryPlanet"));
  const int moon = integer(QStringLiteral("TheoryMoon"));
  AstroTr.TheoryPlanet = (planet >= tpMP && planet <= tpVSOP2013) ? static_cast<TTheoryPlanet>(planet) : tpMP;
  AstroTr.TheoryMoon = (moon == tmELP82B) ? tmELP82B : tmMP;
  AstroTr.Equinox = ReadSettingString(s, QStringLiteral("Equinox"), defaults.value(QStringLiteral("Equinox"))).toStdString();
  AstroTr.Light = boolean(QStringLiteral("Light"));
  AstroTr.Nut = boolean(QStringLiteral("Nut"));
  AstroTr.Parallax = boolean(QStringLiteral("Parallax"));

  // Values no observer, clock or map can have (a latitude beyond the poles,
  // a zone of 1e308 h, a colour of no colour) fall back to their defaults in
  // memory; the file is left as it is until a setting is next written.
  const double pi = std::numbers::pi;
  QStringList fallen;
  const auto checkReal = [&](const QString& key, double& value, double low, double high) {
    if (std::isfinite(value) && value >= low && value <= high) return;
    value = ReadReal(defaults.value(key));
    SetListLine(SettingsList, FindSettingLine(SettingsList, key, SettingsList.size()), key + u'=' + defaults.value(key));
    fallen.append(key);
  };
  const auto checkInteger = [&](const QString& key, int& value, int low, int high) {
    if (value >= low && value <= high) return;
    value = defaults.value(key).toInt();
    SetListLine(SettingsList, FindSettingLine(SettingsList, key, SettingsList.size()), key + u'=' + defaults.value(key));
    fallen.append(key);
  };
  checkReal(QStringLiteral("GeoDolg"), GeoDolg, -2 * pi - 1e-9, 2 * pi + 1e-9);
  checkReal(QStringLiteral("GeoSch"), GeoSch, -pi / 2 - 1e-9, pi / 2 + 1e-9);
  checkReal(QStringLiteral("UTC"), UTC, -24, 24);
  checkReal(QStringLiteral("StepTim"), StepTim, 1e-9, 1e6);
  checkInteger(QStringLiteral("Polinom"), Polinom, 0, 255);
  checkInteger(QStringLiteral("Coordinate"), CoordinateSystem, 0, 2);
  checkInteger(QStringLiteral("MethodZw"), MethodZw, 0, 1);
  for (int i = 1; i <= 9; ++i) checkInteger(QStringLiteral("clPl%1").arg(i), clPl[i], 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clSoln"), clSoln, 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clLuna"), clLuna, 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clZwezda"), clZwezda, 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clFon"), clFon, 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clSetka"), clSetka, 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clGranZw"), clGranZw, 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clLineZw"), clLineZw, 0, 0xFFFFFF);
  checkInteger(QStringLiteral("clNameZw"), clNameZw, 0, 0xFFFFFF);
  if (fallen.isEmpty()) return QString();
  return QStringLiteral("В файле \"Программа.ini\" значения вне допустимых пределов заменены значениями по "
                        "умолчанию: %1.")
      .arg(fallen.join(QStringLiteral(", ")));
}

void (*StartupProblemHandler)(const QString& text) = nullptr;

QStringList LoadCatalogueLists() {
  StarFileName = ProgramFile(QStringLiteral("Звезды.txt"));
  ConstellationFileName = ProgramFile(QStringLiteral("Созвездия.txt"));
  DeltaTFileName = ProgramFile(QStringLiteral("DeltaT.dat"));
  CityFileName = ProgramFile(QStringLiteral("Города.txt"));
  QStringList messages;
  // A program folder without its copy (one that cannot be written) reads
  // the shipped file, so that the map is still the sky.
  const auto load = [&messages](TCatalogueKind kind, const QString& file, TStringList& list) {
    if (!QFileInfo::exists(file)) {
      const QString shipped = ShippedDataFile(QFileInfo(file).fileName());
      if (!shipped.isEmpty() && LoadListFile(list, shipped)) return;
    }
    const QString message = LoadCheckedCatalogue(kind, file, list);
    if (!message.isEmpty()) messages.append(message);
  };
  load(TCatalogueKind::Stars, StarFileName, StarLines);
  if (MethodZw == 1) ParseStarTable(StarLines, StarTable, MethodZw);
  load(TCatalogueKind::Constellations, ConstellationFileName, ConstellationLines);
  load(TCatalogueKind::DeltaT, DeltaTFileName, DeltaTLines);
  load(TCatalogueKind::Cities, CityFileName, CityLines);
  SetDeltaTLinesFromList(DeltaTLines);
  return messages;
}

unsigned int RgbOfWindowsColour(int colour) {
  const unsigned int c = static_cast<unsigned int>(colour);
  const unsigned int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

double JulianDayFromLocalClock(double utcHours, const QDateTime& local) {
  const QDate d = local.date();
  const QTime t = local.time();
  TLocalDateTime l;
  l.Year = d.year();
  l.Month = d.month();
  l.Day = d.day();
  l.Hour = t.hour();
  l.Minute = t.minute();
  l.Second = t.second();
  l.Millisecond = t.msec();
  return JulianDayFromLocal(utcHours, l);
}

void SetDeltaTLinesFromList(const QStringList& lines) {
  // Damaged rows (told about when the file was loaded) take no part.
  const QStringList usable = UsableDeltaTLines(lines);
  std::vector<std::string> raw;
  raw.reserve(static_cast<size_t>(usable.size()));
  for (const QString& line : usable) raw.push_back(line.toStdString());
  SetDeltaTLines(std::move(raw));
  SetDeltaTPolinomDegree(Polinom);
}
