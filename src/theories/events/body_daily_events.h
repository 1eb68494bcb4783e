// The daily event search of core/event_search_daily.h fed by the ephemeris
// service: rising, transit and setting of the Sun, the twilights, the Moon,
// the planets and a star, as the rise/set report asks for them.
#pragma once

#include "core/bodies.h"
#include "core/delta_t.h"
#include "core/event_search_daily.h"
#include "core/vector3.h"
#include "theories/service/astro_options.h"

// A body as the searches see it.  Build it with BodyEphemeris; it must
// outlive the TEquatorialSource made from it.
struct TBodyEphemeris {
  TTheoryPlanet TheoryPlanet = tpMP;
  char Version = 'C';
  TTheoryMoon TheoryMoon = tmMP;
  TBody Body = obSun;
  int Planet = 0;        // PlanetNumber(Body)
  TVector3 Direction{};  // obStar: unit vector of (starRA, starDec), J2000.0
  TDeltaTChoice DeltaT;  // ET = UT + Delta T: the table's or the user's
};

// theoryPlanet, version ('A' or 'C', VSOP87 only), theoryMoon: the theories;
// Pluto under tpVSOP87 is computed by tpPluto95.  body: any TBody; the
// twilights are the Sun.  starDec, starRA: radians, J2000.0 (the
// catalogue's frame), used for obStar only.
TBodyEphemeris BodyEphemeris(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, TBody body,
                             double starDec, double starRA);

// The position source of the searches: geocentric equatorial with nutation
// (and, except for the Moon, light time), referred to the equinox of the
// moment (the J2000.0 frames of VSOP87 'A', VSOP2010, VSOP2013, Pluto95 and
// ELP82B are precessed to it); au for the Sun and the planets, km for the
// Moon.  The Julian day it is given is UT: the theories are evaluated at
// ET = UT + the body's Delta T (DeltaTAt(UT) unless the user fixed one).  A star is carried from the catalogue's J2000.0 to
// the true equinox of the moment with the annual aberration (StarPlace), a
// unit vector.
TEquatorialSource EquatorialSourceOf(const TBodyEphemeris& body);

// The body's sine of altitude and azimuth (radians, from the south through
// the west) at jd0 + hour/24 (jd0: Julian day, hour: hours); parallax:
// topocentric; lat, lon: radians, north and east positive.
TAltitudeSample SinAltitude(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, bool parallax,
                            TBody body, double starDec, double starRA, double lat, double lon, double hour,
                            double jd0);

// The events of the local day starting at jd0 (Julian day, UT, of the local
// midnight: the date's Julian day number - 0.5 - time-zone hours / 24) for
// the body at lat, lon (radians); the threshold is AltitudeThreshold(body).
// Times are fractions of the day, altitudes radians (see TDailyEvents).
TDailyEvents DailyEvents(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, TBody body,
                         double starDec, double starRA, double lat, double lon, double jd0,
                         const TDeltaTChoice& deltaT = {});

// The same with the theories of an options record and version 'C' (what the
// reports use; the record's other corrections do not apply to the search).
TDailyEvents DailyEventsOfBody(const TAstroTr& options, TBody body, double starDec, double starRA, double lat,
                               double lon, double jd0, const TDeltaTChoice& deltaT = {});
