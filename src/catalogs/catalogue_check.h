// Damaged lines of the program's own catalogues.
//
// A catalogue is a text file the user may have edited by hand, cut short or
// overwritten with anything at all.  A line is damaged when a number field
// holds something that is no number, or a number no sky or Earth position
// can have (a declination beyond the poles, a time zone beyond ±24 h).  The
// readers skip damaged lines, and the program tells the user once per file
// which lines they were; the file itself is never changed for it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "common/list_files.h"

enum class TCatalogueKind { Stars, Constellations, Cities, DeltaT };

// A number field as the catalogues hold it, read without any message:
// blanks around, a sign, digits with one "," or "." and an exponent; finite.
// An empty (or blank) field reads as 0 and is a number.
bool ReadCatalogueNumber(const QString& text, double& value);

// Whether one line of the kind is damaged.  Blank lines are never damaged.
bool StarLineDamaged(const QString& line);
bool ConstellationLineDamaged(const QString& line);
bool CityLineDamaged(const QString& line);
// A ΔT row: the year (characters 1–6) and ΔT (8–15) must be numbers, ΔT
// within ±10⁶ s; a row whose year is not after the last good row's year is
// damaged too (the rows are in ascending order of year).
bool DeltaTLineDamaged(const QString& line, double previousYear);

// The damaged lines of a whole catalogue, by line number from 1.
struct TCatalogueDamage {
  qsizetype Count = 0;
  QVector<qsizetype> First;  // the first few line numbers (at most kShownLines)
};
inline constexpr int kShownDamagedLines = 5;
TCatalogueDamage FindDamagedLines(TCatalogueKind kind, const QStringList& lines);

// The ΔT rows the computation uses: the lines without the damaged and the
// blank ones.
QStringList UsableDeltaTLines(const QStringList& lines);

// The message for the user about one file: its name, the count of damaged
// lines and the first line numbers; the empty text when nothing is damaged.
QString CatalogueDamageText(const QString& fileName, const TCatalogueDamage& damage);

// Loads a catalogue of the program folder and checks it: the list (empty if
// the file was refused or missing) and the one message about the file, if
// any (a refused file: ListFileRefusal; damaged lines: CatalogueDamageText).
QString LoadCheckedCatalogue(TCatalogueKind kind, const QString& fileName, TStringList& list);
