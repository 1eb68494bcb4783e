// The settings store: "Программа.ini" held in memory as key=value lines,
// typed getters with defaults and setters that optionally write the file;
// code-page case folding, "|" fields, file names, and per-user values.
#pragma once

#include <QString>
#include <QStringList>

#include "common/list_files.h"

// Code-page case mapping (Windows-1251): Latin A–Z and the Cyrillic capitals,
// Ё included; every other character is left alone.
QString FoldCaseLower(const QString& text);
QString FoldCaseUpper(const QString& text);

// The n-th field (from 1; 0 counts as 1) of a line split by one separator
// character; missing fields are empty.
QString FieldOf(const QString& line, int n, QChar separator = u'|');

// Index of the first line that begins, after folding, with the folded key
// followed at once by "="; otherwise min(notFound, list size).
qsizetype FindSettingLine(const QStringList& list, const QString& key, qsizetype notFound);

QString ReadSettingString(const QStringList& list, const QString& key, const QString& defaultValue);
// "0x"/"0X" prefix reads hexadecimal; anything that is not an integer gives the default.
qint64 ReadSettingInteger(const QStringList& list, const QString& key, qint64 defaultValue);
bool ReadSettingBool(const QStringList& list, const QString& key, bool defaultValue);
// Read with the lenient number reader (which reports what it cannot read).
double ReadSettingFloat(const QStringList& list, const QString& key, double defaultValue);
// key + "=" + ReadSettingString(key, default): used to rebuild the list in order.
QString SettingLine(const QStringList& list, const QString& key, const QString& defaultValue);

// Replaces the key's line (or appends it) and, when fileName is not empty,
// writes the whole list to that file.  False when that write failed (the old
// file is then left as it was).
bool WriteSettingString(TStringList& list, const QString& key, const QString& fileName, const QString& value);
bool WriteSettingInteger(TStringList& list, const QString& key, const QString& fileName, qint64 value);
bool WriteSettingFloat(TStringList& list, const QString& key, const QString& fileName, double value);
bool WriteSettingBool(TStringList& list, const QString& key, const QString& fileName, bool value);

// File names.  The folder is everything before the last "\" or "/", the
// extension everything after the last "." behind it.
struct TFileNameParts {
  QString folder, name, extension;
};
TFileNameParts SplitFileName(const QString& path);
QString FileNameOf(const QString& path, bool withExtension);

// Per-user values (QSettings in the user scope: Nocturnia/nocturnia, one
// store for the program and nocturnia-cli).  Reads give the default on any
// failure; writes ignore failures, and do nothing at all while the store is
// read-only.
void SetUserSettingsReadOnly(bool readOnly);
bool UserSettingsReadOnly();
qint64 ReadRegistryInteger(const QString& name, qint64 defaultValue);
QString ReadRegistryString(const QString& name, const QString& defaultValue);
void WriteRegistryInteger(const QString& name, qint64 value);
void WriteRegistryString(const QString& name, const QString& value);
