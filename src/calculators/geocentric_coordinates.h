// "Вычисление геоцентрических координат": the geocentric (ecliptic or
// equatorial, of date) and horizontal coordinates of an object from the
// heliocentric ecliptic vectors of the Earth and of the object (au), with
// optional nutation and topocentric parallax.  Montenbruck & Pfleger,
// "Astronomy on the Personal Computer", ch. 2, 5, 6.
#pragma once

#include "core/astro_constants.h"
#include "core/vector3.h"

struct TGeocentricInput {
  double Jd = 2451545.0;  // the moment (the Julian day of the window), T = (Jd - 2451545)/36525
  TVector3 Earth;         // heliocentric ecliptic of date, au
  TVector3 Object;
  bool Equatorial = true;  // the geocentric result equatorial, else ecliptic
  bool Nutation = true;
  bool Parallax = true;
  double Longitude = 0, Latitude = 0;  // observer, radians, east positive
};

struct TGeocentricResult {
  TVector3 Geocentric;  // ecliptic or equatorial as asked, au
  TVector3 Horizontal;  // phi the azimuth (from the south through the west), theta the altitude
};

// Nutation and parallax are applied in the equatorial frame; an ecliptic
// result is the corrected equatorial vector turned back (with the true
// obliquity when nutation is on).
TGeocentricResult ComputeGeocentric(const TGeocentricInput& in);

// The Earth's and a planet's (1..9) heliocentric ecliptic vectors of the
// built-in series at the Julian day jd; with light time the moment is
// earlier by the light time of the geocentric distance.
void PlanetVectors(int planet, double jd, bool lightTime, TVector3& earth, TVector3& object);
