#include "observer_settings/observer_settings_values.h"

#include <QFileInfo>

#include <cmath>

#include "catalogs/city_list.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"

QStringList ObserverColourKeys() {
  QStringList keys;
  for (int i = 1; i <= 9; ++i) keys << QStringLiteral("clPl%1").arg(i);
  keys << QStringLiteral("clSoln") << QStringLiteral("clLuna") << QStringLiteral("clZwezda")
       << QStringLiteral("clFon") << QStringLiteral("clSetka") << QStringLiteral("clGranZw")
       << QStringLiteral("clLineZw") << QStringLiteral("clNameZw");
  return keys;
}

int* ObserverColour(TObserverSettings& s, int index) {
  if (index >= 0 && index < 9) return &s.clPl[index + 1];
  int* rest[] = {&s.clSoln, &s.clLuna, &s.clZwezda, &s.clFon, &s.clSetka, &s.clGranZw, &s.clLineZw, &s.clNameZw};
  if (index >= 9 && index < 17) return rest[index - 9];
  return nullptr;
}

double StepFromText(const QString& text) {
  const double step = std::fabs(ReadReal(text));
  return step == 0 ? 1.0 : step;
}

double ZoneFromText(const QString& text) { return ReadReal(text); }

bool WriteObserverSettings(TStringList& list, const QString& fileName, const TObserverSettings& s,
                           bool placeChanged) {
  TObserverSettings copy = s;
  const QStringList keys = ObserverColourKeys();
  for (int i = 0; i < keys.size(); ++i) WriteSettingInteger(list, keys.at(i), QString(), *ObserverColour(copy, i));
  WriteSettingBool(list, QStringLiteral("bGran"), QString(), s.bGran);
  WriteSettingBool(list, QStringLiteral("bLine"), QString(), s.bLine);
  WriteSettingBool(list, QStringLiteral("bName"), QString(), s.bName);
  WriteSettingInteger(list, QStringLiteral("MethodZw"), QString(), s.MethodZw);
  if (placeChanged) {
    WriteSettingFloat(list, QStringLiteral("GeoDolg"), QString(), s.GeoDolg);
    WriteSettingFloat(list, QStringLiteral("GeoSch"), QString(), s.GeoSch);
  }
  WriteSettingFloat(list, QStringLiteral("UTC"), QString(), s.UTC);
  WriteSettingFloat(list, QStringLiteral("StepTim"), QString(), s.StepTim);
  // The file is written once, with everything in it.
  return fileName.isEmpty() || SaveListFile(list, fileName);
}

QString NoCityText() { return QStringLiteral("<Город или населенный пункт не указан!>"); }

QString CityNameAt(const QStringList& cityLines, double longitude, double latitude) {
  const qsizetype i = FindCityAt(cityLines, longitude, latitude);
  return i < 0 ? NoCityText() : ReadCityLine(cityLines.at(i)).name;
}

QString CityFieldProblem(const QString& name, const QString& zone, ListFileEncoding encoding) {
  if (name.contains(u'|'))
    return QStringLiteral("Название города не может содержать знак \"|\"!");
  if (zone.contains(u'|'))
    return QStringLiteral("Часовой пояс не может содержать знак \"|\"!");
  if (const QString c = CharacterTheFileCannotHold(name, encoding); !c.isEmpty())
    return QStringLiteral("Название города не может содержать знак \"%1\": %2!").arg(c, CodePageReason(c));
  if (const QString c = CharacterTheFileCannotHold(zone, encoding); !c.isEmpty())
    return QStringLiteral("Часовой пояс не может содержать знак \"%1\": %2!").arg(c, CodePageReason(c));
  return QString();
}

TCityFile::TCityFile(TStringList& lines, const QString& fileName) : m_lines(lines), m_fileName(fileName) {
  TStringList read;
  if (LoadListFile(read, fileName)) {
    m_lines = read;
    m_readable = true;
  } else {
    // A file that is not there may be created; one that is there but could
    // not be read must not be replaced by an empty list.
    m_readable = !QFileInfo::exists(fileName);
    if (m_readable) m_lines.clear();
  }
}

bool TCityFile::SortAndWrite(bool always) {
  if (!m_readable) return false;
  if (!always && CityLinesSorted(m_lines)) return true;
  SortCityLines(m_lines);
  return SaveListFile(m_lines, m_fileName);
}

bool TCityFile::Commit(const QStringList& changed, QString* problem) {
  if (!m_readable) {
    *problem = QStringLiteral("Файл \"%1\" не удалось прочитать, поэтому список городов не изменяется!").arg(m_fileName);
    return false;
  }
  TStringList next = m_lines;
  next.QStringList::operator=(changed);
  SortCityLines(next);
  if (!SaveListFile(next, m_fileName)) {
    *problem = QStringLiteral("Не удалось записать файл \"%1\"!").arg(m_fileName);
    return false;
  }
  m_lines = next;
  return true;
}

bool TCityFile::Add(const QString& line, QString* problem) {
  QStringList changed = m_lines;
  changed.append(line);
  return Commit(changed, problem);
}

bool TCityFile::Replace(qsizetype index, const QString& line, QString* problem) {
  if (index < 0 || index >= m_lines.size()) {
    *problem = QStringLiteral("Выберите строку!");
    return false;
  }
  QStringList changed = m_lines;
  changed[index] = line;
  return Commit(changed, problem);
}

bool TCityFile::Remove(qsizetype index, QString* problem) {
  if (index < 0 || index >= m_lines.size()) {
    *problem = QStringLiteral("Выберите строку!");
    return false;
  }
  QStringList changed = m_lines;
  changed.removeAt(index);
  return Commit(changed, problem);
}
