// The star catalogue "Звезды.txt": one star per line, eight "|" fields —
// right ascension and declination (radians, the catalogue's equinox, J2000 for
// the shipped file), magnitude, number, Greek letter code, constellation
// abbreviation, two names.
//
// The catalogue is drawn in one of two memory modes (setting "MethodZw"):
// 1 = every line parsed once into the star table, 0 = each line parsed again
// whenever it is needed.  The table and the mode themselves are program-wide
// values of the sky map; these functions take and fill them.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One star.
struct TZwezd {
  double a = 0.0;  // right ascension, radians
  double b = 0.0;  // declination, radians
  double m = 0.0;  // magnitude
  QString s1;      // field 4: number, e.g. Flamsteed's
  QString s2;      // field 5: Greek letter code (see greek_letters.h)
  QString s3;      // field 6: constellation abbreviation (field 2 of its header)
  QString s4;      // field 7: name 1, the one the find-object command offers
  QString s5;      // field 8: name 2
  bool damaged = false;  // a damaged line (catalogue_check.h): no star, not drawn
};

// One star from one line: fields 1–3 read with the lenient number reader,
// fields 4–8 as text.  A damaged line gives an empty star marked damaged,
// without reading it.  Missing fields read as 0 and empty texts, so an empty
// line is a star at α = δ = 0 of magnitude 0 without names.
TZwezd ParseStarLine(const QString& line);

// The star table of a catalogue: one entry per line, in line order, empty
// lines included.
QVector<TZwezd> ParseStarTable(const QStringList& starLines);

// Memory mode 1: replaces the table by the parsed lines and sets the mode to 1.
void ParseStarTable(const QStringList& starLines, QVector<TZwezd>& starTable, int& methodZw);
// Memory mode 0: empties the table and sets the mode to 0.
void ClearStarTable(QVector<TZwezd>& starTable, int& methodZw);

// Star `index` of the catalogue in either mode: the table entry in mode 1,
// the freshly parsed line otherwise.  A table that no longer matches the lines
// (an index beyond it) falls back to the line, so a stale table never reads
// outside its bounds; an index outside the lines gives an empty star.
TZwezd StarAt(const QStringList& starLines, const QVector<TZwezd>& starTable, int methodZw,
              qsizetype index);
