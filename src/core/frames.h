// Ecliptic and equatorial frames: mean obliquity and the rotations between
// the two.  Montenbruck & Pfleger, "Astronomy on the Personal Computer",
// sect. 2.3 (Lieske 1977 obliquity).
#pragma once

#include "core/vector3.h"

// Mean obliquity of the ecliptic, radians; t in Julian centuries from J2000.0.
double Obliquity(double t);

// Equatorial -> ecliptic coordinates of the same equinox t (Julian centuries
// from J2000.0): RotX(Obliquity(t)).
TMatrix3 EquToEclMatrix(double t);
// Ecliptic -> equatorial coordinates of the same equinox: the transpose.
TMatrix3 EclToEquMatrix(double t);
