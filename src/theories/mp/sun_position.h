// Geocentric position of the Sun by the analytic series of O. Montenbruck &
// T. Pfleger, "Astronomy on the Personal Computer" (routine SUN200).
#pragma once

#include "core/vector3.h"

// T: Julian centuries from J2000.0 (ET).  Result in au, referred to the mean
// ecliptic and equinox of date.
TVector3 SunPosition(double T);
