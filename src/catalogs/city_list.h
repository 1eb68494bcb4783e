// The city list "Города.txt": one settlement per line, "name|longitude|
// latitude|time zone" — longitude east-positive and latitude in radians, the
// time zone in hours added to UT for local time, as typed.  The list is kept in
// the ordinal order of its whole lines.
#pragma once

#include <QString>
#include <QStringList>

struct TCity {
  QString name;
  double longitude = 0.0;  // radians, east positive
  double latitude = 0.0;   // radians, north positive
  double zone = 0.0;       // hours
  QString longitudeText, latitudeText, zoneText;  // fields 2–4 as stored
};

TCity ReadCityLine(const QString& line);
// The stored line of a city from its four texts.
QString CityLine(const QString& name, const QString& longitudeText, const QString& latitudeText,
                 const QString& zoneText);

// Orders the lines by the character codes of their whole text (the order the
// editor keeps; equal lines keep their order).
void SortCityLines(QStringList& lines);
bool CityLinesSorted(const QStringList& lines);

// One arcsecond in radians: how close a city must lie to a position to be
// taken for it.
inline constexpr double kCityMatchRadians = 4.84813681109536e-06;
// Index of the first city whose longitude and latitude both differ from the
// given ones (radians) by less than one arcsecond; -1 if none.
qsizetype FindCityAt(const QStringList& lines, double longitude, double latitude);
