#include "catalogs/city_list.h"

#include <algorithm>
#include <cmath>

#include "catalogs/catalogue_check.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"

TCity ReadCityLine(const QString& line) {
  TCity city;
  city.name = FieldOf(line, 1, u'|');
  city.longitudeText = FieldOf(line, 2, u'|');
  city.latitudeText = FieldOf(line, 3, u'|');
  city.zoneText = FieldOf(line, 4, u'|');
  city.longitude = ReadReal(city.longitudeText);
  city.latitude = ReadReal(city.latitudeText);
  city.zone = ReadReal(city.zoneText);
  return city;
}

QString CityLine(const QString& name, const QString& longitudeText, const QString& latitudeText,
                 const QString& zoneText) {
  return name + u'|' + longitudeText + u'|' + latitudeText + u'|' + zoneText;
}

namespace {
bool OrdinalLess(const QString& x, const QString& y) {
  return QString::compare(x, y, Qt::CaseSensitive) < 0;
}
}  // namespace

// Exchanging neighbours until no pair is out of order yields the stable
// ordinal order, which a stable sort gives without the quadratic passes.
void SortCityLines(QStringList& lines) { std::stable_sort(lines.begin(), lines.end(), OrdinalLess); }

bool CityLinesSorted(const QStringList& lines) {
  return std::is_sorted(lines.begin(), lines.end(), OrdinalLess);
}

qsizetype FindCityAt(const QStringList& lines, double longitude, double latitude) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // A damaged line (told about at loading) is no city to match.
    if (CityLineDamaged(lines.at(i))) continue;
    const double cityLongitude = ReadReal(FieldOf(lines.at(i), 2, u'|'));
    const double cityLatitude = ReadReal(FieldOf(lines.at(i), 3, u'|'));
    if (std::fabs(cityLongitude - longitude) < kCityMatchRadians &&
        std::fabs(cityLatitude - latitude) < kCityMatchRadians)
      return i;
  }
  return -1;
}
