// What the star list editor does to catalogue lines, apart from drawing:
// the shown and stored forms of the letter and constellation fields, the
// checks of typed fields and the building of a star line.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "common/list_files.h"

// The shown form of a stored letter field: lower-cased, then every code of
// the 24 letters, in table order, replaced by its name ("a" → "Альфа").
QString ShownStarLetter(const QString& stored);
// The stored form of a typed letter field: the first character upper-cased,
// then every letter name, in table order, replaced by its code ("альфа" and
// "Альфа" → "a"); a text that is no letter name keeps its capital.
QString StoredStarLetter(const QString& shown);

// One constellation of the editor's choice: abbreviation and full name of a
// header line of the constellation file.
struct TConstellationChoice {
  QString abbreviation;  // field 2
  QString name;          // field 1 without the "#"
};
// One entry per header line (first character "#"), in file order.
QVector<TConstellationChoice> ConstellationChoices(const QStringList& constellationLines);
// "%s (%s)" with full name and abbreviation.
QString ConstellationChoiceText(const TConstellationChoice& choice);
// The shown form of a stored constellation field: the first choice whose
// abbreviation equals it case-blind (code-page folding) as "name (abbr)",
// else the field as stored.
QString ShownStarConstellation(const QString& stored, const QVector<TConstellationChoice>& choices);
// The stored form of a typed constellation: the text inside the last pair
// of parentheses ("Андромеда (And)" → "And"); without ")" the whole text.
QString StoredStarConstellation(const QString& shown);

// A magnitude the catalogue can keep: empty (reads as 0) or a plain decimal
// number with "," or "." and an optional exponent.  Anything else would
// read differently from what was typed (or not at all) at every redraw.
bool ReadableMagnitude(const QString& text);

// The eight fields of a star line as the editor collects them (α and δ as
// radian texts, letter and constellation already in stored form).
struct TStarFields {
  QString alpha, delta, magnitude, number, letter, constellation, name1, name2;
};
TStarFields StarFieldsOfLine(const QString& line);
// "α|δ|magnitude|number|letter|constellation|name 1|name 2".
QString StarLineOf(const TStarFields& fields);

// Why a typed star cannot be stored; the empty text if it can.  Refused: a
// "|" in any field (it would split the field), a character the catalogue
// file cannot hold in its encoding (Windows-1251 without a byte-order mark;
// it would be lost as "?"), and an unreadable magnitude.
QString StarFieldsFault(const TStarFields& fields,
                        ListFileEncoding encoding = ListFileEncoding::Windows1251);
