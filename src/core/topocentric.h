// The observer's place on the Earth ellipsoid and the parallax it causes.
// Montenbruck & Pfleger, "Astronomy on the Personal Computer", sect. 5.3
// (Site); ellipsoid of radius 6378.137 km and flattening 1/298.257.
#pragma once

#include "core/vector3.h"

// Geocentric position of the site in km, Earth-fixed frame (x to the
// Greenwich meridian on the equator, z to the north pole).
// lon: east-positive, lat: north-positive geographic coordinates (radians).
TVector3 ObserverSite(double lon, double lat);

// Topocentric position: v - RotZ(-GST) * ObserverSite(lon, lat).
// v: geocentric equatorial vector in km; lat, lon: radians; mjdUt: the
// moment in UT, whose Greenwich sidereal time orients the Earth (the Earth
// turns by UT: a moment in ET would carry the site ΔT's worth of rotation
// east); trueEquinox: v is referred to the true equinox of date, so the
// apparent sidereal time orients the site, else the mean one.  Result
// equatorial, km.
TVector3 Topocentric(const TVector3& v, double lat, double lon, double mjdUt, bool trueEquinox = false);
