// Geocentric position of the Moon by the series of O. Montenbruck & T. Pfleger,
// "Astronomy on the Personal Computer" (routine MOON).
#pragma once

#include "core/vector3.h"

// T: Julian centuries from J2000.0 (ET).  Result in km, referred to the mean
// ecliptic and equinox of date.
TVector3 MoonPosition(double T);
