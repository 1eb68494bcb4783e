#include "catalogs/constellation_lines.h"

#include "common/settings_store.h"
#include "common/text_numbers.h"

TConstellationLineKind ConstellationLineKind(const QString& line) {
  if (line.startsWith(u'#')) return TConstellationLineKind::Header;
  if (line == QStringView(kBoundarySection)) return TConstellationLineKind::BoundarySection;
  if (line == QStringView(kFigureSection)) return TConstellationLineKind::FigureSection;
  return TConstellationLineKind::Other;
}

TConstellationHeader ReadConstellationHeader(const QString& line) {
  TConstellationHeader header;
  header.name = FieldOf(line, 1, u'|');
  if (header.name.startsWith(u'#')) header.name.remove(0, 1);
  header.abbreviation = FieldOf(line, 2, u'|');
  const QString labelA = FieldOf(line, 3, u'|');
  header.hasLabel = !labelA.isEmpty();
  if (header.hasLabel) {
    header.labelA = ReadReal(labelA);
    header.labelB = ReadReal(FieldOf(line, 4, u'|'));
  }
  return header;
}

TBoundaryPoint ReadBoundaryPoint(const QString& line) {
  return {ReadReal(FieldOf(line, 1, u'|')), ReadReal(FieldOf(line, 2, u'|'))};
}

TFigurePoint ReadFigurePoint(const QString& line) {
  TFigurePoint point;
  point.a = ReadReal(FieldOf(line, 1, u'|'));
  point.b = ReadReal(FieldOf(line, 2, u'|'));
  point.startsLine = FoldCaseUpper(FieldOf(line, 3, u'|')) == QStringView(kFigureStartMark);
  return point;
}

QVector<TConstellationBlock> ReadConstellationBlocks(const QStringList& lines) {
  enum class Section { None, Boundary, Figure };
  QVector<TConstellationBlock> blocks;
  Section section = Section::None;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    switch (ConstellationLineKind(line)) {
      case TConstellationLineKind::Header:
        blocks.append(TConstellationBlock{});
        blocks.last().header = ReadConstellationHeader(line);
        blocks.last().headerIndex = i;
        section = Section::None;
        break;
      case TConstellationLineKind::BoundarySection:
        if (blocks.isEmpty()) break;
        blocks.last().hasBoundarySection = true;
        section = Section::Boundary;
        break;
      case TConstellationLineKind::FigureSection:
        if (blocks.isEmpty()) break;
        blocks.last().hasFigureSection = true;
        section = Section::Figure;
        break;
      case TConstellationLineKind::Other:
        if (blocks.isEmpty() || line.trimmed().isEmpty()) break;
        if (section == Section::Boundary) blocks.last().boundary.append(ReadBoundaryPoint(line));
        if (section == Section::Figure) blocks.last().figure.append(ReadFigurePoint(line));
        break;
    }
  }
  return blocks;
}

QStringList ConstellationNames(const QStringList& lines) {
  QStringList names;
  for (const QString& line : lines)
    if (ConstellationLineKind(line) == TConstellationLineKind::Header)
      names.append(ReadConstellationHeader(line).name);
  return names;
}

qsizetype FindConstellationHeader(const QStringList& lines, const QString& name) {
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (FieldOf(lines.at(i), 1, u'|') == u'#' + name) return i;
  return -1;
}
