// Mean sidereal time.  Montenbruck & Pfleger, "Astronomy on the Personal
// Computer", sect. 3.4 (IAU 1982 expression for GMST).
#pragma once

// Greenwich mean sidereal time, radians in [0, 2pi), for a moment given as an
// MJD in UT.
double GreenwichSiderealTime(double mjdUt);

// Local mean sidereal time in revolutions, NOT reduced to [0, 1):
// (GreenwichSiderealTime(jdUt - 2400000.5) + longitude) / 2pi.
// longitude: east-positive radians; jdUt: Julian day in UT.
double LocalSiderealTurns(double longitude, double jdUt);
