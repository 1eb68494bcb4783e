// The years over which the program's theories of motion were fitted.  The
// widest span any of them documents is that of VSOP2010 and VSOP2013,
// -4000 .. +8000; outside it every series is evaluated as it stands, and the
// positions it gives there are extrapolations of no accuracy at all (a
// planet may stand tens of degrees off the ecliptic).
#pragma once

#include <cmath>

// 1 January -4000 (Julian calendar) and 1 January 8001 (Gregorian), 0h.
inline constexpr double kFittedFirstJD = 260057.5;
inline constexpr double kFittedEndJD = 4643365.5;

// False for a moment outside the fitted years (or not a number).
inline bool WithinFittedYears(double jd) { return jd >= kFittedFirstJD && jd < kFittedEndJD; }
