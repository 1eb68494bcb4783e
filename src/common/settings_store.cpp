#include "common/settings_store.h"

#include <QSettings>

#include "common/cp1251.h"
#include "common/text_formats.h"

namespace {

// The code page decides what counts as a letter: characters outside it
// (which become '?' there) are kept as they are.
QString FoldCase(const QString& text, bool lower) {
  QString out = text;
  for (QChar& c : out) {
    const unsigned char b = Cp1251Byte(c);
    if (b == '?' && c != u'?') continue;
    unsigned char f = b;
    if (lower) {
      if ((b >= 65 && b <= 90) || (b >= 192 && b <= 223)) f = b + 32;
      else if (b == 168) f = 184;
    } else {
      if ((b >= 97 && b <= 122) || b >= 224) f = b - 32;
      else if (b == 184) f = 168;
    }
    if (f != b) c = Cp1251Char(f);
  }
  return out;
}

bool ParseSettingInteger(const QString& text, qint64& value) {
  bool ok = false;
  if (text.size() > 2 && (text.startsWith(u"0x") || text.startsWith(u"0X")))
    value = text.mid(2).toLongLong(&ok, 16);
  else
    value = text.toLongLong(&ok, 10);
  return ok;
}

bool g_userSettingsReadOnly = false;

QSettings& UserSettings() {
  // One store for the program and its command line, named after the
  // program ("nocturnia", the name it always had), whichever executable
  // runs; QSettings picks the platform's own store.
  static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Nocturnia"),
                            QStringLiteral("nocturnia"));
  return settings;
}

}  // namespace

QString FoldCaseLower(const QString& text) { return FoldCase(text, true); }
QString FoldCaseUpper(const QString& text) { return FoldCase(text, false); }

QString FieldOf(const QString& line, int n, QChar separator) {
  if (n < 1) n = 1;
  qsizetype start = 0;
  for (int field = 1; field < n; ++field) {
    const qsizetype next = line.indexOf(separator, start);
    if (next < 0) return QString();
    start = next + 1;
  }
  const qsizetype end = line.indexOf(separator, start);
  return line.mid(start, end < 0 ? -1 : end - start);
}

qsizetype FindSettingLine(const QStringList& list, const QString& key, qsizetype notFound) {
  const QString prefix = FoldCaseLower(key) + u'=';
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QString& line = list.at(i);
    if (line.size() < prefix.size()) continue;
    if (FoldCaseLower(line.left(prefix.size())) == prefix) return i;
  }
  return std::min(notFound, list.size());
}

QString ReadSettingString(const QStringList& list, const QString& key, const QString& defaultValue) {
  const qsizetype i = FindSettingLine(list, key, list.size());
  if (i >= list.size()) return defaultValue;
  return list.at(i).mid(key.size() + 1);
}

qint64 ReadSettingInteger(const QStringList& list, const QString& key, qint64 defaultValue) {
  const QString text = ReadSettingString(list, key, QString::number(defaultValue));
  qint64 value = 0;
  return ParseSettingInteger(text, value) ? value : defaultValue;
}

bool ReadSettingBool(const QStringList& list, const QString& key, bool defaultValue) {
  return ReadSettingInteger(list, key, defaultValue ? 1 : 0) != 0;
}

double ReadSettingFloat(const QStringList& list, const QString& key, double defaultValue) {
  return ReadReal(ReadSettingString(list, key, FloatToText(defaultValue)));
}

QString SettingLine(const QStringList& list, const QString& key, const QString& defaultValue) {
  return key + u'=' + ReadSettingString(list, key, defaultValue);
}

bool WriteSettingString(TStringList& list, const QString& key, const QString& fileName, const QString& value) {
  const qsizetype i = FindSettingLine(list, key, list.size());
  SetListLine(list, i, key + u'=' + value);
  return fileName.isEmpty() || SaveListFile(list, fileName);
}

bool WriteSettingInteger(TStringList& list, const QString& key, const QString& fileName, qint64 value) {
  return WriteSettingString(list, key, fileName, QString::number(value));
}

bool WriteSettingFloat(TStringList& list, const QString& key, const QString& fileName, double value) {
  return WriteSettingString(list, key, fileName, FloatToText(value));
}

bool WriteSettingBool(TStringList& list, const QString& key, const QString& fileName, bool value) {
  return WriteSettingString(list, key, fileName, value ? QStringLiteral("1") : QStringLiteral("0"));
}

TFileNameParts SplitFileName(const QString& path) {
  TFileNameParts parts;
  const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  parts.folder = slash < 0 ? QString() : path.left(slash);
  const QString rest = path.mid(slash + 1);
  const qsizetype dot = rest.lastIndexOf(u'.');
  if (dot < 0) {
    parts.name = rest;
  } else {
    parts.name = rest.left(dot);
    parts.extension = rest.mid(dot + 1);
  }
  return parts;
}

QString FileNameOf(const QString& path, bool withExtension) {
  const TFileNameParts parts = SplitFileName(path);
  QString result = parts.name;
  if (withExtension && !parts.extension.isEmpty()) return result + u'.' + parts.extension;
  while (result.endsWith(u'.')) result.chop(1);
  return result;
}

qint64 ReadRegistryInteger(const QString& name, qint64 defaultValue) {
  const QVariant v = UserSettings().value(name);
  bool ok = false;
  const qint64 value = v.toLongLong(&ok);
  return (v.isValid() && ok) ? value : defaultValue;
}

QString ReadRegistryString(const QString& name, const QString& defaultValue) {
  const QVariant v = UserSettings().value(name);
  return v.isValid() ? v.toString() : defaultValue;
}

void SetUserSettingsReadOnly(bool readOnly) { g_userSettingsReadOnly = readOnly; }

bool UserSettingsReadOnly() { return g_userSettingsReadOnly; }

void WriteRegistryInteger(const QString& name, qint64 value) {
  if (g_userSettingsReadOnly) return;
  UserSettings().setValue(name, value);
  UserSettings().sync();
}

void WriteRegistryString(const QString& name, const QString& value) {
  if (g_userSettingsReadOnly) return;
  UserSettings().setValue(name, value);
  UserSettings().sync();
}
