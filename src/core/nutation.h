// Nutation in longitude and obliquity, five-term series.  Montenbruck &
// Pfleger, "Astronomy on the Personal Computer", sect. 2.3.3 (NutMatrix).
#pragma once

#include "core/vector3.h"

// Nutation angles in radians for t in Julian centuries from J2000.0.
struct TNutationAngles {
  double DeltaPsi = 0.0;  // in longitude
  double DeltaEps = 0.0;  // in obliquity
};
TNutationAngles NutationAngles(double t);

// Carries equatorial coordinates of the mean equinox of date t (Julian
// centuries from J2000.0) to the true equinox of date.
TMatrix3 NutationMatrix(double t);
