// A catalogue star's place at a moment, treated as the ephemeris service
// treats the bodies: precession from the catalogue's J2000.0 to the equinox
// of date, annual aberration when light time is asked for, nutation when the
// true equinox is asked for, then precession to the requested equinox.  Proper
// motion and the star's parallax are not applied (the catalogue has neither).
// Precession: Montenbruck & Pfleger, "Astronomy on the Personal Computer",
// sect. 2.3.2; aberration: the first-order term v/c of sect. 6.2.
#pragma once

#include "core/vector3.h"
#include "theories/service/astro_options.h"

// The transform of one moment and one set of options, shared by every star:
// u = normalise(d + Aberration), place = Rotation · u, where d is the unit
// vector of the catalogue place (equatorial, J2000.0).
struct TStarPlaceTransform {
  TMatrix3 Rotation{};     // J2000.0 mean equator -> requested equator and equinox
  TVector3 Aberration{};   // the Earth's heliocentric velocity / c, J2000.0 equatorial (0 without Light)
};

// options: Equinox ("Now" = of date), Nut, Light; Parallax does not apply.
// jdE: the moment, Julian day in ET (UT + Delta T).
TStarPlaceTransform StarPlaceTransform(const TAstroTr& options, double jdE);

// The place (unit vector, equatorial of the requested equinox) of the star
// whose J2000.0 unit vector is j2000.
TVector3 ApplyStarPlace(const TStarPlaceTransform& transform, const TVector3& j2000);

// An upper bound of how far (radians) the two transforms put one star
// apart: the largest difference of their matrix elements and aberration
// components.
double StarPlaceDifference(const TStarPlaceTransform& a, const TStarPlaceTransform& b);

// The same for a unit vector given by its components, straight to the right
// ascension in [0, 2pi) and the declination (radians): no polar forms in
// between, for the map's thousands of stars.
void ApplyStarPlace(const TStarPlaceTransform& transform, double x, double y, double z, double& ra, double& dec);

// Both at once for one star: ra, dec of J2000.0 (radians) -> the place
// (phi = right ascension, theta = declination, r = 1).
TVector3 StarPlace(const TAstroTr& options, double ra, double dec, double jdE);
