// The observer's place on the Earth ellipsoid and the parallax it causes.
// Montenbruck & Pfleger, "Astronomy on the Personal Computer", sect. 5.3
// (Site); ellipsoid of radius 6378.137 km and flattening 1/298.257.
#pragma once

#include "core/vector3.h"

// Geocentric position of the site in km, Earth-fixed frame (x to the
// Greenwich meridian on the equator, z to the north pole).
// lon: east-positive, lat: north-positive geographic coordinates (radians).
TVector3 ObserverSite(double lon, double lat);

// Topocentric position: v - RotZ(-GMST) * ObserverSite(lon, lat).
// v: geocentric equatorial vector in km; lat, lon: radians; mjd: the moment
// whose Greenwich sidereal time orients the Earth.  Result equatorial, km.
TVector3 Topocentric(const TVector3& v, double lat, double lon, double mjd);
