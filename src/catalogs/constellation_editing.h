// What the constellation editor does to the lines of the constellation file,
// apart from drawing: the block of a header, its two working lists of points
// and the re-save of a block in the order header, "[Граница]", boundary
// points, "[Линии]", figure points.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// "%s (%s)" with the full name and abbreviation of a header line (without
// its "#"); the empty text for a line that is no header.
QString ShownConstellationName(const QString& line);
// The line indices of all header lines, in file order.  The editor selects
// blocks by their position in this list, never by the shown name, so two
// constellations shown alike are still told apart.
QVector<qsizetype> ConstellationHeaderIndices(const QStringList& lines);

// The block of one header and its points.  Indices count lines from 0.
struct TConstellationBlockState {
  qsizetype header = -1;           // the header line, -1 for none
  qsizetype end = -1;              // the block's last line
  qsizetype boundarySection = -1;  // the (last) "[Граница]" line, end + 1 if missing
  qsizetype figureSection = -1;    // the (last) "[Линии]" line, end + 1 if missing
  // The lines of each section as they stand, blank ones included (the re-save
  // writes them back, so a block keeps its blank lines).
  QStringList boundary;
  QStringList figure;
};
// The block whose header is line `header` (-1 gives an empty state).
TConstellationBlockState ReadConstellationBlockState(const QStringList& lines, qsizetype header);

// Rewrites the block of state.header as the header, "[Граница]", the boundary
// points, "[Линии]", the figure points; other lines that stood in the block
// are dropped.  Returns false and changes nothing without a header (a block
// written at the top of the file would be ignored by the map).
bool ReSaveConstellationBlock(QStringList& lines, const TConstellationBlockState& state);

// "#name|abbreviation|label α|label δ".
QString ConstellationHeaderLine(const QString& name, const QString& abbreviation, const QString& labelAlpha,
                                const QString& labelDelta);
// Index of a header other than `except` with the same name and abbreviation
// (fields 1 and 2); -1 if none.
qsizetype DuplicateConstellationHeader(const QStringList& lines, const QString& name, const QString& abbreviation,
                                       qsizetype except);
// "α|δ" and "α|δ|Н" or "α|δ|К".
QString BoundaryPointLine(const QString& alpha, const QString& delta);
QString FigurePointLine(const QString& alpha, const QString& delta, bool startsLine);
// A figure point's mark starts a line: "Н" after code-page upper-casing.
bool FigureMarkStartsLine(const QString& mark);
