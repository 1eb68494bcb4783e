/*
 * Decides which catalogue lines hold unusable numbers and words the one message about them.
 * LoadCheckedCatalogue loads the list, FindDamagedLines tests each line by the rule of its kind,
 * and CatalogueDamageText turns the result into text. Damaged lines stay in the loaded list, so
 * code that reads it has to skip them by the same tests. ΔT rows also depend on the last good row
 * before them, so they must be tested in file order.
 */
#include "catalogs/catalogue_check.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

#include "catalogs/constellation_lines.h"
#include "common/list_files.h"
#include "common/settings_store.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Rounding of the written radians: a pole at π/2 may read a hair beyond it.
constexpr double kSlack = 1e-9;

// A blank field reads as 0 and so passes every limit used here.
bool InRange(const QString& text, double limit) {
  double v = 0;
  return ReadCatalogueNumber(text, v) && std::fabs(v) <= limit;
}

}  // namespace

bool ReadCatalogueNumber(const QString& text, double& value) {
  static const QRegularExpression kNumber(
      QStringLiteral(R"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?\s*$)"));
  value = 0;
  if (text.trimmed().isEmpty()) return true;
  if (!kNumber.match(text).hasMatch()) return false;
  QString t = text.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  value = t.toDouble(&ok);
  return ok && std::isfinite(value);
}

bool StarLineDamaged(const QString& line) {
  if (line.trimmed().isEmpty()) return false;
  return !InRange(FieldOf(line, 1, u'|'), 4 * kPi) || !InRange(FieldOf(line, 2, u'|'), kPi / 2 + kSlack) ||
         !InRange(FieldOf(line, 3, u'|'), 30);
}

bool ConstellationLineDamaged(const QString& line) {
  if (line.trimmed().isEmpty()) return false;
  // A header keeps its label position in fields 3 and 4, a point its coordinates in fields 1 and
  // 2; section lines have no number to test.
  switch (ConstellationLineKind(line)) {
    case TConstellationLineKind::BoundarySection:
    case TConstellationLineKind::FigureSection: return false;
    case TConstellationLineKind::Header:
      return !InRange(FieldOf(line, 3, u'|'), 4 * kPi) || !InRange(FieldOf(line, 4, u'|'), kPi / 2 + kSlack);
    case TConstellationLineKind::Other: break;
  }
  return !InRange(FieldOf(line, 1, u'|'), 4 * kPi) || !InRange(FieldOf(line, 2, u'|'), kPi / 2 + kSlack);
}

bool CityLineDamaged(const QString& line) {
  if (line.trimmed().isEmpty()) return false;
  return !InRange(FieldOf(line, 2, u'|'), 2 * kPi + kSlack) || !InRange(FieldOf(line, 3, u'|'), kPi / 2 + kSlack) ||
         !InRange(FieldOf(line, 4, u'|'), 24);
}

bool DeltaTLineDamaged(const QString& line, double previousYear) {
  if (line.trimmed().isEmpty()) return false;
  const QString yearText = line.left(6);
  double year = 0, seconds = 0;
  // A blank year has to be refused by itself, since ReadCatalogueNumber would take it as 0. A
  // blank ΔT does pass as 0.
  if (yearText.trimmed().isEmpty() || !ReadCatalogueNumber(yearText, year) || std::fabs(year) > 1e6) return true;
  if (!ReadCatalogueNumber(line.mid(7, 8), seconds) || std::fabs(seconds) > 1e6) return true;
  return !(year > previousYear);
}

TCatalogueDamage FindDamagedLines(TCatalogueKind kind, const QStringList& lines) {
  TCatalogueDamage d;
  double previousYear = -HUGE_VAL;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    bool damaged = false;
    switch (kind) {
      case TCatalogueKind::Stars: damaged = StarLineDamaged(line); break;
      case TCatalogueKind::Constellations: damaged = ConstellationLineDamaged(line); break;
      case TCatalogueKind::Cities: damaged = CityLineDamaged(line); break;
      case TCatalogueKind::DeltaT:
        damaged = DeltaTLineDamaged(line, previousYear);
        // Only a good row moves previousYear: for 1990, 1985, 1991 the second is damaged and the
        // third is still compared with 1990. Blank lines are left out because reading one would
        // set previousYear to 0.
        if (!damaged && !line.trimmed().isEmpty()) ReadCatalogueNumber(line.left(6), previousYear);
        break;
    }
    if (!damaged) continue;
    ++d.Count;
    if (d.First.size() < kShownDamagedLines) d.First.append(i + 1);
  }
  return d;
}

QStringList UsableDeltaTLines(const QStringList& lines) {
  QStringList usable;
  usable.reserve(lines.size());
  double previousYear = -HUGE_VAL;
  for (const QString& line : lines) {
    // The same walk as in FindDamagedLines, so a row is kept exactly when it is neither blank nor
    // counted as damaged there.
    if (line.trimmed().isEmpty() || DeltaTLineDamaged(line, previousYear)) continue;
    ReadCatalogueNumber(line.left(6), previousYear);
    usable.append(line);
  }
  return usable;
}

QString CatalogueDamageText(const QString& fileName, const TCatalogueDamage& damage) {
  if (damage.Count == 0) return QString();
  QStringList numbers;
  for (qsizetype n : damage.First) numbers.append(QString::number(n));
  // Count runs on after First is full: seven damaged lines give five numbers and the ellipsis.
  if (damage.Count > damage.First.size()) numbers.append(QStringLiteral("…"));
  return QStringLiteral("Файл \"%1\" поврежден: строк, которые не удалось прочитать: %2 (%3 %4).\r\n"
                        "Эти строки пропущены; сам файл не изменен.")
      .arg(QDir::toNativeSeparators(fileName))
      .arg(damage.Count)
      .arg(damage.Count == 1 ? QStringLiteral("строка") : QStringLiteral("строки"))
      .arg(numbers.join(QStringLiteral(", ")));
}

QString LoadCheckedCatalogue(TCatalogueKind kind, const QString& fileName, TStringList& list) {
  if (!LoadListFile(list, fileName)) return ListFileRefusal(fileName);
  return CatalogueDamageText(fileName, FindDamagedLines(kind, list));
}
