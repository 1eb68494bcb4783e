// The one entry for a body's position: heliocentric ecliptic, geocentric (or
// topocentric) equatorial and horizontal, with the corrections the options
// ask for.  After Montenbruck & Pfleger, "Astronomy on the Personal
// Computer", ch. 6 and 5.
#pragma once

#include "core/bodies.h"
#include "core/vector3.h"
#include "theories/service/astro_options.h"

// options: theories and corrections.  body: any TBody (the twilights and
// obStar give the Sun's coordinates).  lat, lon: the observer's latitude and
// east longitude (radians).  deltaT: ET - UT (seconds).  jd: the moment (UT).
// jdHorizon: the moment whose sidereal time orients the horizon (UT).
// helio: heliocentric ecliptic position (au), requested equinox; zero for the
//   Moon.
// geo: geocentric, or topocentric with Parallax, equatorial position: phi =
//   right ascension, theta = declination, r (au; km for the Moon); requested
//   equinox, mean or (Nut) true.
// horizon: phi = azimuth from the south through the west, theta = altitude
//   (no refraction), r = geo.r; the hour angle takes the apparent sidereal
//   time with Nut (a place on the true equinox), the mean one without.
// Parallax turns the observer's site with the Earth by UT (jd).  Light also
//   gives the Moon its light time.
// Shows the status heartbeat (at most every 50 ms) through the service hooks.
void ComputeObjectCoordinates(const TAstroTr& options, TBody body, double lat, double lon,
                              double deltaT, double jd, double jdHorizon, TVector3& helio,
                              TVector3& geo, TVector3& horizon);

// The Julian day of the equinox an options record asks for: jdE for "Now";
// otherwise 1 January of the year read from the text, plus the year's
// fraction, in local time of the UTC setting (so "2000" is 1 January 2000,
// 0 h local, not J2000.0); 1 January 2000 for a text that gives no year of
// the calendar (1..9998).
double EquinoxTargetJd(const std::string& equinox, double jdE);
