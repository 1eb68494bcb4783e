#include "catalogs/constellation_editing.h"

#include "catalogs/constellation_lines.h"
#include "common/settings_store.h"

QString ShownConstellationName(const QString& line) {
  if (!line.startsWith(u'#')) return QString();
  const QString header = line.mid(1);
  return QStringLiteral("%1 (%2)").arg(FieldOf(header, 1), FieldOf(header, 2));
}

QVector<qsizetype> ConstellationHeaderIndices(const QStringList& lines) {
  QVector<qsizetype> indices;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].startsWith(u'#')) indices.append(i);
  return indices;
}

TConstellationBlockState ReadConstellationBlockState(const QStringList& lines, qsizetype header) {
  TConstellationBlockState s;
  if (header < 0 || header >= lines.size()) return s;
  s.header = header;
  s.end = lines.size() - 1;
  for (qsizetype i = header + 1; i < lines.size(); ++i)
    if (lines[i].startsWith(u'#')) {
      s.end = i - 1;
      break;
    }
  s.boundarySection = s.figureSection = s.end + 1;
  for (qsizetype i = header + 1; i <= s.end; ++i) {
    if (lines[i] == QStringView(kBoundarySection)) s.boundarySection = i;
    if (lines[i] == QStringView(kFigureSection)) s.figureSection = i;
  }
  auto range = [&](qsizetype first, qsizetype last) {
    QStringList out;
    for (qsizetype i = first; i <= last && i < lines.size(); ++i) out.append(lines[i]);
    return out;
  };
  if (s.boundarySection < s.figureSection) {
    s.boundary = range(s.boundarySection + 1, s.figureSection - 1);
    s.figure = range(s.figureSection + 1, s.end);
  } else {
    s.boundary = range(s.boundarySection + 1, s.end);
    s.figure = range(s.figureSection + 1, s.boundarySection - 1);
  }
  return s;
}

bool ReSaveConstellationBlock(QStringList& lines, const TConstellationBlockState& state) {
  if (state.header < 0 || state.header >= lines.size() || !lines[state.header].startsWith(u'#')) return false;
  qsizetype end = lines.size() - 1;
  for (qsizetype i = state.header + 1; i < lines.size(); ++i)
    if (lines[i].startsWith(u'#')) {
      end = i - 1;
      break;
    }
  lines.remove(state.header + 1, end - state.header);
  QStringList block;
  block << QString::fromUtf16(kBoundarySection) << state.boundary << QString::fromUtf16(kFigureSection)
        << state.figure;
  for (qsizetype i = 0; i < block.size(); ++i) lines.insert(state.header + 1 + i, block[i]);
  return true;
}

QString ConstellationHeaderLine(const QString& name, const QString& abbreviation, const QString& labelAlpha,
                                const QString& labelDelta) {
  return QStringLiteral("#%1|%2|%3|%4").arg(name, abbreviation, labelAlpha, labelDelta);
}

qsizetype DuplicateConstellationHeader(const QStringList& lines, const QString& name, const QString& abbreviation,
                                       qsizetype except) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i == except || !lines[i].startsWith(u'#')) continue;
    const QString header = lines[i].mid(1);
    if (FieldOf(header, 1) == name && FieldOf(header, 2) == abbreviation) return i;
  }
  return -1;
}

QString BoundaryPointLine(const QString& alpha, const QString& delta) { return alpha + u'|' + delta; }

QString FigurePointLine(const QString& alpha, const QString& delta, bool startsLine) {
  return alpha + u'|' + delta + u'|' +
         QString::fromUtf16(startsLine ? kFigureStartMark : kFigureContinueMark);
}

bool FigureMarkStartsLine(const QString& mark) {
  return FoldCaseUpper(mark) == QStringView(kFigureStartMark);
}
