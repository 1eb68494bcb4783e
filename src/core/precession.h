// Precession between two mean equinoxes.  Montenbruck & Pfleger, "Astronomy
// on the Personal Computer", sect. 2.3.2 (Lieske 1977 angles).
#pragma once

#include "core/vector3.h"

// Carries ecliptic coordinates referred to the mean ecliptic and equinox of
// t1 to those of t2 (both in Julian centuries from J2000.0).
TMatrix3 PrecessionMatrixEcl(double t1, double t2);

// Carries equatorial coordinates referred to the mean equator and equinox of
// t1 to those of t2 (both in Julian centuries from J2000.0).
TMatrix3 PrecessionMatrixEqu(double t1, double t2);

// Frame of a vector handed to PrecessVector.
enum TPrecessSystem : int { psEcliptic = 0, psEquatorial = 1 };

// Precesses v from the mean equinox of jdFrom to that of jdTo (Julian days).
// system: 0 = ecliptic coordinates, 1 = equatorial (any other value is taken
// as equatorial).  Equal equinoxes (in centuries) return v unchanged.
TVector3 PrecessVector(const TVector3& v, int system, double jdFrom, double jdTo);
