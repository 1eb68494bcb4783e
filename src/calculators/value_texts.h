// The value texts the calculators and the theory comparison report print: a
// number in 25 characters, an angle in 15, the line that shows an angle in
// radians, degrees and sexagesimal form, the record of a position vector and
// the six elliptic elements of a planet.
#pragma once

#include <QChar>
#include <QString>

#include "core/vector3.h"

// x written with "%21.18g" (the program's decimal separator), padded on the
// left to 25 characters.
QString NumberText25(double x);

// x in radians as a signed sexagesimal text with two decimals of seconds:
// mark 'h' gives hours (12/pi), any other mark degrees (180/pi); padded on
// the left to 15 characters.
QString AngleText15(QChar mark, double x);

// "<prefix> = <x> (рад) = <x in degrees>° = <sexagesimal>".
QString ValueLine(const QString& prefix, QChar mark, double x);

// X, Y, Z, optionally the velocity words vx, vy, vz, then the polar angles
// (the longitude-like one in hours, the latitude-like in degrees) and the
// radius; the lines are joined by "\r\n".
QString RecordText(const TVector3& v, bool withVelocity);

// a, lambda (radians), k, h, q, p of a planet's elliptic elements.
QString ElementsText(double a, double lambda, double k, double h, double q, double p);

// The hour mark of the angle texts.
inline constexpr QChar kHourMark = u'h';
// The degree mark.
inline constexpr QChar kDegreeMark = QChar(0x00B0);
