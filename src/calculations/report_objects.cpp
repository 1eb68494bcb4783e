#include "calculations/report_objects.h"

#include <string>
#include <vector>

#include "common/settings_store.h"
#include "common/text_numbers.h"

namespace {

constexpr int kStarNameField = 7;

}  // namespace

QStringList NamedStars(const QStringList& starLines) {
  QStringList names;
  for (const QString& line : starLines) {
    const QString name = FieldOf(line, kStarNameField);
    if (!name.isEmpty()) names << name;
  }
  return names;
}

QStringList RiseSetObjectNames(const QStringList& starLines) {
  std::vector<std::string> list;
  FillBodyNames(list, std::string(), {BodyName(obEarth)}, true);
  QStringList names;
  for (const std::string& s : list) names << QString::fromStdString(s);
  return names + NamedStars(starLines);
}

QStringList CoordinateObjectNames(const QStringList& starLines) {
  QStringList names;
  for (int b = obSun; b <= obPluto; ++b) names << QString::fromStdString(BodyName(static_cast<TBody>(b)));
  return names + NamedStars(starLines);
}

bool ResolveReportObject(const QString& name, const QStringList& starLines, TReportObject& object) {
  TBody body = obSun;
  int planet = 0;
  if (BodyFromName(name.toStdString(), body, planet)) {
    object = TReportObject{};
    object.Body = body;
    object.DisplayName = QString::fromStdString(BodyName(body));
    return true;
  }
  for (const QString& line : starLines) {
    if (FieldOf(line, kStarNameField) != name || name.isEmpty()) continue;
    object = TReportObject{};
    object.Body = obStar;
    object.StarRA = ReadReal(FieldOf(line, 1));
    object.StarDec = ReadReal(FieldOf(line, 2));
    object.DisplayName = QStringLiteral("звезда \"%1\"").arg(name);
    return true;
  }
  return false;
}
