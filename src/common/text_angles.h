// Sexagesimal angle texts (hours or degrees, minutes, seconds): writing,
// reading, checking with the user-facing messages, and the edit masks of
// the angle fields.
#pragma once

#include "common/form_coordinate.h"

#include <QChar>
#include <QString>

#include <cstdint>

// Units texts for FormatAngle: unit, minute and second signs.
QString HourSigns();    // h ' "
QString DegreeSigns();  // degree sign, ' "

// value: radians. units: 1 to 3 sign characters (unit, minute, second;
// empty means the degree sign). decimals: of the last field. pad, width:
// the whole units are left-padded with `pad` to `width` characters.
// unitsPerPi: 12 for hours, 180 for degrees.
// With three signs: [sign]D<u>MM'SS,ss"; the seconds are rounded half to
// even and carried into minutes and units ("59.996 s" -> next minute).
// With two: [sign]D<u>MM,mm'. With one: [sign]value<u>, the value
// right-aligned in width + decimals + 1 characters.
// Sign: "-" for negative values, "+" for others when showPlus.
QString FormatAngle(double value, bool showPlus, const QString& units, int decimals, QChar pad,
                    int width, int unitsPerPi);

// FormatAngle(ReadReal(numberText), ...).
QString FormatAngleText(const QString& numberText, bool showPlus, const QString& units,
                        int decimals, QChar pad, int width, int unitsPerPi);

// The fields of an angle text. Value is in units (hours or degrees), signed.
struct TAngleParts {
  QChar Sign = u'+';
  std::int64_t D = 0;
  QChar UnitSign = QChar(0x00B0);
  std::int64_t M = 0;
  double S = 0;
  double Value = 0;
};

// Reads "[+-]D<u>M'S,s\"": the first "+" or "-" gives the sign (and it and
// everything before it are dropped); then up to three fields of digits,
// blanks, "," and "." separated by any other character. Blanks (and "_")
// left by a partly filled edit mask are ignored.
TAngleParts ParseAngle(const QString& text);

// ParseAngle(text).Value / unitsPerPi * pi, in radians.
double AngleToRadians(const QString& text, int unitsPerPi);

struct TAngleCheck {
  bool Valid = false;
  double Radians = 0;  // always set, also when the text is invalid
};

// Checks an angle text typed into the field captioned `name`: minutes and
// seconds in [0, 60), value in [minUnits, maxUnits] (unitsWord names the
// unit in the message, e.g. "часов"). Every fault goes into one message
// shown through the Error hook.
TAngleCheck CheckAngleText(const QString& text, const QString& name, int decimals,
                           int unitsPerPi, int minUnits, int maxUnits, const QString& unitsWord);

struct TCoordinateCheck {
  bool Valid = false;
  double Alfa = 0;  // radians
  double Beta = 0;  // radians; 0 unless alpha was valid
};

struct TCoordinateTextCheck {
  bool Valid = false;
  QString Alfa;  // radians, FloatToText
  QString Beta;
};

// Unit word of the messages: "часов" for h/H, "градусов" for the degree
// sign, empty otherwise.
QString UnitsWord(QChar unitSign);

// CheckAngleText of alpha under c's Alfa* fields and Zpt, then, only if
// alpha is valid, of beta under the Beta* fields.
TCoordinateCheck CheckCoordinateTexts(const QString& alfaText, const QString& betaText,
                                      const TFormCoordinate& c);

// The same with the radians written by FloatToText (catalogue lines).
TCoordinateTextCheck CheckCoordinateTextsAsText(const QString& alfaText, const QString& betaText,
                                                const TFormCoordinate& c);

// Edit mask in the masked-edit notation ("9" digit, "#" digit or sign,
// "\" literal, "!" drop leading blanks, ";1;_" keep literals and show
// blanks as "_"), e.g. !99\h99\'99\,99\";1;_ for 0..24 h with 2 decimals.
QString AngleEditMask(QChar unitSign, int minUnits, int maxUnits, int decimals);
