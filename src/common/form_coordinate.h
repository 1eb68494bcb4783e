// A coordinate pair being edited: what the exact-coordinate dialog and the
// catalogue editors pass around, and what the angle checks read their
// names, units and limits from.
#pragma once

#include <QChar>
#include <QString>

// AlfaName, BetaName: captions of the two coordinates (a trailing ":" is
//   tolerated everywhere the caption is quoted in a message).
// AlfaStr, BetaStr: the two values in radians as texts (FloatToText).
// AlfaReal, BetaReal: the same values as numbers (radians).
// AlfaChar, BetaChar: unit sign of each coordinate, 'h' for hours or the
//   degree sign for degrees.
// Alfa0..Alfa1, Beta0..Beta1: allowed range in that unit, e.g. 0..24 h for
//   right ascension, -90..90 degrees for declination or latitude, -180..180
//   degrees for longitude.
// AlfaDelta, BetaDelta: units per pi radians, 12 for hours, 180 for degrees.
// Zpt: decimals of the seconds.
// Fokus: set when the exact-coordinate dialog was confirmed.
// The defaults describe a right ascension / declination pair.
struct TFormCoordinate {
  QString AlfaName;
  QString BetaName;
  QString AlfaStr;
  QString BetaStr;
  double AlfaReal = 0;
  double BetaReal = 0;
  QChar AlfaChar = u'h';
  QChar BetaChar = QChar(0x00B0);
  int Alfa0 = 0;
  int Alfa1 = 24;
  int Beta0 = -90;
  int Beta1 = 90;
  int AlfaDelta = 12;
  int BetaDelta = 180;
  quint8 Zpt = 2;
  bool Fokus = false;
};
