// "Вычисление геоцентрических координат": the geocentric (ecliptic or
// equatorial, of date) and horizontal coordinates of an object from the
// heliocentric ecliptic vectors of the Earth and of the object (au), with
// optional nutation and topocentric parallax.  Montenbruck & Pfleger,
// "Astronomy on the Personal Computer", ch. 2, 5, 6.
#pragma once

#include <QString>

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
  QString Error;        // a result that is no number: the message, and no vectors
};

// The message for an input outside its range (the Julian day outside the
// calendar's range, the longitude beyond -180..180°, the latitude beyond
// -90..90°), or empty.
QString GeocentricInputFault(const TGeocentricInput& in);
// The message for a vector typed in polar form (lon, lat in degrees, r in
// au) that is no point: lat beyond -90..90°, r below 0; name: the vector's
// heading.  Empty when it is one.
QString PolarVectorFault(const QString& name, double latDegrees, double r);
// All six numbers of the vector finite.
bool FiniteVector(const TVector3& v);
// The warning for a moment outside the years the theories were fitted over
// (-4000 .. +8000), or empty.
QString FarMomentWarning(double jd);

// Nutation and parallax are applied in the equatorial frame; an ecliptic
// result is the corrected equatorial vector turned back (with the true
// obliquity when nutation is on).
TGeocentricResult ComputeGeocentric(const TGeocentricInput& in);

// The Earth's and a planet's (1..9) heliocentric ecliptic vectors of the
// built-in series at the Julian day jd; with light time the moment is
// earlier by the light time of the geocentric distance.
void PlanetVectors(int planet, double jd, bool lightTime, TVector3& earth, TVector3& object);
