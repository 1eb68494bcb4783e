// Geocentric positions of the Sun, the planets and the Moon by the chosen
// theory, before precession to a requested equinox and before parallax.
// After Montenbruck & Pfleger, "Astronomy on the Personal Computer", ch. 6
// (geocentric coordinates, light time, nutation).
#pragma once

#include "core/vector3.h"
#include "theories/service/astro_options.h"

// theory: the planetary theory; a file theory that is not built in falls
// back to the Montenbruck–Pfleger series.  version: 'A' (J2000.0) or 'C' (of
// date) for VSOP87.  nut: nutation of the moment; light: light time and
// aberration (Keplerian velocities).  jdE: Julian day in ET.  body, observer:
// planet numbers (0 the Sun, 1..9; observer always 3, the Earth).
// moonTheory: the lunar theory that takes the Earth out of the Earth–Moon
// barycentre VSOP2010 and VSOP2013 give (see EarthFromBarycentre).
// geo: geocentric equatorial position (au) referred to the equinox frameJd
// (mean, or true with nut); helio: heliocentric ecliptic position (au) of the
// body in the same frame (for body 3 the Earth, never the barycentre).
void BodyGeocentric(TTheoryPlanet theory, char version, bool nut, bool light, double jdE, int body,
                    int observer, TVector3& geo, TVector3& helio, double& frameJd,
                    TTheoryMoon moonTheory = tmMP);

// The Moon's mass over the Earth's (IERS Conventions 2010; the JPL
// ephemerides' EMRAT = 81.30056).
inline constexpr double kMoonEarthMassRatio = 1.0 / 81.30056;

// The heliocentric Earth (au, ecliptic and equinox J2000.0) from the
// Earth–Moon barycentre emb in that frame at jdE (ET):
// emb - Moon * mu / (1 + mu), mu the Moon–Earth mass ratio, with the
// geocentric Moon of moonTheory at the same moment turned to the same frame.
TVector3 EarthFromBarycentre(const TVector3& emb, TTheoryMoon moonTheory, double jdE);

// geo: geocentric equatorial position of the Moon (km) referred to the
// equinox frameJd (mean, or true with nut); no light time.  An ELP82B that is
// not built in falls back to the Montenbruck–Pfleger series.
void MoonGeocentric(TTheoryMoon theory, bool nut, double jdE, TVector3& geo, double& frameJd);

// The same with light: the Moon where it was when the light now seen left it
// (the theory evaluated one light time, r / c, before jdE; about 1.3 s).  The
// Earth's motion during that time and the annual aberration cancel for a
// body that moves with the Earth, so nothing else is added.  Nutation is
// that of jdE.
void MoonGeocentric(TTheoryMoon theory, bool nut, bool light, double jdE, TVector3& geo, double& frameJd);
