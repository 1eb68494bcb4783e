// "Преобразование одних координат в другие": a radius vector stored with its
// centre (heliocentric or geocentric), frame (ecliptic or equatorial) and
// equinox, carried to another centre, frame and equinox.  Montenbruck &
// Pfleger, "Astronomy on the Personal Computer", ch. 2.
#pragma once

#include <QString>

#include "core/vector3.h"

struct TStoredVector {
  TVector3 V;               // au
  bool Geocentric = false;
  bool Equatorial = false;
  double Epoch = 0;         // equinox, Julian centuries from J2000: (year - 2000)/100
};

// Carries the stored vector to the centre, frame and epoch asked for, in the
// order centre, frame, epoch; the Sun's position for a change of centre is
// taken at t (Julian centuries from J2000, the moment of the window's date).
// The result carries the new flags and epoch with the new vector.
TStoredVector ConvertStoredVector(const TStoredVector& s, bool geocentric, bool equatorial, double epoch, double t);

// "Гелиоцентрические эклиптические координаты, эпоха (равноденствие даты) - J2000.0".
QString FrameLine(bool geocentric, bool equatorial, double epoch);

// The message for an epoch year outside the calendar's years (-9999 ..
// 9999), or empty.
QString EpochYearFault(double year);

// Epoch in Julian centuries from J2000 of a decimal year, and back.
inline double EpochOfYear(double year) { return (year - 2000.0) / 100.0; }
inline double YearOfEpoch(double epoch) { return 100.0 * epoch + 2000.0; }
