// Pluto's heliocentric position by PLUTO95 (J. Chapront, G. Francou, Bureau
// des Longitudes 1995; A&AS 109, 181): a secular cubic plus Poisson series in
// the scaled time, fitted to DE200 over 1700-2100.  Coefficients compiled in:
// no files, no memory modes.
#pragma once

#include "core/vector3.h"

// Position at the Julian day jd (TDB), au.  Without toEcliptic: mean equator
// and equinox J2000 (the theory's frame) with the velocity (au/day) in vx,
// vy, vz.  With toEcliptic: turned to the ecliptic and equinox J2000 by
// EquToEclMatrix(0); the velocity words are then zero.  equinoxJd is always
// 2451545.0.  Outside 1700-2100 the series are evaluated all the same, with
// falling accuracy.
TVector3 Pluto95Compute(double jd, bool toEcliptic, double& equinoxJd);
