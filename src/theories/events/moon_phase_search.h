// The Moon's phases of core/event_search_moon.h fed by the lunar theories
// and the Sun of the planetary theory.
#pragma once

#include "core/delta_t.h"
#include "core/event_search_moon.h"
#include "theories/service/astro_options.h"

// The Moon's geocentric ecliptic longitude minus the Sun's, radians in
// [0, 2pi), at the Julian day jd (ET), both apparent (light time; aberration
// for the Sun) on the mean ecliptic and equinox of date (the nutation in
// longitude is common to both).  Moon: MoonGeocentric without nutation one
// mean light time (1.28 s) earlier, turned to the ecliptic of its frame and
// precessed to the equinox of date.  Sun: with tpMP (or a file theory that
// is not built in or gives no Earth) SunPosition at T minus the light time of
// one au; with a file theory BodyGeocentric of the Sun with light time,
// version 'C'.
double MoonSunElongation(TTheoryPlanet theoryPlanet, TTheoryMoon theoryMoon, double jd);
// The same with the series' Sun.
double MoonSunElongation(TTheoryMoon theoryMoon, double jd);

// The Moon's geocentric ecliptic latitude (radians) at jd (ET), on the
// ecliptic of its theory's frame (no nutation).
double MoonEclipticLatitude(TTheoryMoon theoryMoon, double jd);

// The next phase (0 new Moon, 1 first quarter, 2 full Moon, 3 last quarter)
// at or after jdGuess (Julian day), with its eclipse label ("ЦСЗ", "ЧСЗ" for
// a new Moon, "ПЛЗ", "ЧЛЗ", "П/тЛЗ" for a full Moon, or empty).  jdGuess
// and the result's Jd: Julian days, UT; the search samples
// MoonSunElongation and MoonEclipticLatitude at ET = UT + Delta T, with the
// table's Delta T of each moment or the one the user fixed.
TMoonPhase FindMoonPhase(TTheoryPlanet theoryPlanet, TTheoryMoon theoryMoon, int phase, double jdGuess,
                         const TDeltaTChoice& deltaT = {});
// The same with the series' Sun.
TMoonPhase FindMoonPhase(TTheoryMoon theoryMoon, int phase, double jdGuess);
