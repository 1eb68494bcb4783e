// Mean and apparent sidereal time.  Montenbruck & Pfleger, "Astronomy on the
// Personal Computer", sect. 3.4 (IAU 1982 expression for GMST); the
// equation of the equinoxes from the program's five-term nutation.
#pragma once

// Greenwich mean sidereal time, radians in [0, 2pi), for a moment given as an
// MJD in UT.
double GreenwichSiderealTime(double mjdUt);

// Equation of the equinoxes, radians: the nutation in longitude times the
// cosine of the obliquity (the nutation's own series, t in Julian centuries
// from J2000.0).  Apparent minus mean sidereal time; at most about 1.1 s of
// time (17").
double EquationOfEquinoxes(double t);

// Greenwich apparent sidereal time, radians in [0, 2pi): the mean one plus
// the equation of the equinoxes.  The hour angle of a place referred to the
// true equinox of date is this time + longitude - right ascension.
double GreenwichApparentSiderealTime(double mjdUt);

// The sidereal time that fits a place: apparent for the true equinox (a
// place with nutation), mean otherwise.
double GreenwichSiderealTime(double mjdUt, bool apparent);

// Local sidereal time in revolutions, NOT reduced to [0, 1):
// (GreenwichSiderealTime(jdUt - 2400000.5, apparent) + longitude) / 2pi.
// longitude: east-positive radians; jdUt: Julian day in UT.
double LocalSiderealTurns(double longitude, double jdUt, bool apparent = false);
