// The constellation file "Созвездия.txt": blocks of a header line
// "#name|abbreviation|label α|label δ", the section "[Граница]" with the
// boundary points "α|δ" and the section "[Линии]" with the figure points
// "α|δ|mark" (all angles radians, the equinox of the file, J2000 for the
// shipped one).  The map reads the raw lines at every redraw; these are the
// readers of single lines, and a whole-file reader for the editor and checks.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

inline constexpr char16_t kBoundarySection[] = u"[Граница]";
inline constexpr char16_t kFigureSection[] = u"[Линии]";
// Figure mark that starts a new figure line; any other mark continues it.
inline constexpr char16_t kFigureStartMark[] = u"Н";
inline constexpr char16_t kFigureContinueMark[] = u"К";

enum class TConstellationLineKind {
  Header,           // begins with "#"
  BoundarySection,  // exactly "[Граница]"
  FigureSection,    // exactly "[Линии]"
  Other,            // a point, or an ignored line outside the sections
};

// Section lines are compared exactly (no blanks around them).
TConstellationLineKind ConstellationLineKind(const QString& line);

struct TConstellationHeader {
  QString name;          // field 1 without its "#"
  QString abbreviation;  // field 2
  bool hasLabel = false;  // field 3 not empty: the name is drawn
  double labelA = 0.0;   // field 3, radians
  double labelB = 0.0;   // field 4, radians
};
TConstellationHeader ReadConstellationHeader(const QString& line);

struct TBoundaryPoint {
  double a = 0.0;  // right ascension, radians
  double b = 0.0;  // declination, radians
};
TBoundaryPoint ReadBoundaryPoint(const QString& line);

struct TFigurePoint {
  double a = 0.0;
  double b = 0.0;
  bool startsLine = false;  // mark "Н" in either case (code-page folding)
};
TFigurePoint ReadFigurePoint(const QString& line);

// One block of the file.
struct TConstellationBlock {
  TConstellationHeader header;
  qsizetype headerIndex = -1;  // line index of the header
  bool hasBoundarySection = false;
  bool hasFigureSection = false;
  QVector<TBoundaryPoint> boundary;
  QVector<TFigurePoint> figure;
};

// All blocks in file order.  Lines before the first header, and lines of a
// block outside its sections, are ignored; so are blank lines inside a
// section (they are no points).  A section line that appears again continues
// its section.
QVector<TConstellationBlock> ReadConstellationBlocks(const QStringList& lines);

// The full names of all headers in file order (the choice of the
// find-constellation command).
QStringList ConstellationNames(const QStringList& lines);

// Index of the first header whose name is exactly `name`; -1 if none.
qsizetype FindConstellationHeader(const QStringList& lines, const QString& name);
