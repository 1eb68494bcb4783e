// Equatorial to horizontal coordinates.  Montenbruck & Pfleger, "Astronomy
// on the Personal Computer", sect. 3.2 (Equ2Hor).  Azimuth is counted from the
// south point through the west; altitude is positive above the horizon.
#pragma once

#include "core/vector3.h"

struct THorizontal {
  double Az = 0.0;   // radians in [0, 2pi), from the south through the west
  double Alt = 0.0;  // radians in [-pi/2, pi/2]
};

// dec: declination, tau: hour angle, lat: geographic latitude (north
// positive), all radians.
THorizontal EquToHorizon(double dec, double tau, double lat);

// lat, lon: geographic latitude and east-positive longitude (radians);
// dec, ra: declination and right ascension (radians); mjdUt: MJD in UT that
// fixes the sidereal time.  Hour angle = GMST + lon - ra, or with
// trueEquinox (a place with nutation, referred to the true equinox of date)
// GAST + lon - ra.
THorizontal HorizonFromEquatorial(double lat, double lon, double dec, double ra, double mjdUt,
                                  bool trueEquinox = false);

// The same rotation applied to a whole equatorial vector; the result's phi is
// the azimuth, theta the altitude, r the length of v (unit kept).
TVector3 HorizonVector(const TVector3& v, double lat, double lon, double mjdUt, bool trueEquinox = false);

// The sky map's conversion: azimuth negated for display (A = -Az) and, when
// refraction is asked for, the apparent altitude at 10 degC and 1010 mbar.
// ra, dec, lat, lon in radians; jdUt: the displayed moment (Julian day, UT);
// trueEquinox: the place is referred to the true equinox of date (apparent
// sidereal time), else to the mean one.
struct TMapHorizontal {
  double A = 0.0;
  double Alt = 0.0;
};
TMapHorizontal MapHorizontal(double ra, double dec, bool refraction, double lat, double lon, double jdUt,
                             bool trueEquinox = false);
