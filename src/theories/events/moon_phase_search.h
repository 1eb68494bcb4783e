// The Moon's phases of core/event_search_moon.h fed by the lunar theories
// and the Montenbruck–Pfleger Sun.
#pragma once

#include "core/event_search_moon.h"
#include "theories/service/astro_options.h"

// The Moon's geocentric ecliptic longitude minus the Sun's, radians in
// [0, 2pi), at the Julian day jd (used as ET).  Moon: MoonGeocentric without
// nutation, turned to the ecliptic of its frame and precessed to the mean
// equinox of date; Sun: SunPosition at T minus the light time of one au
// (mean equinox of date).
double MoonSunElongation(TTheoryMoon theoryMoon, double jd);

// The Moon's geocentric ecliptic latitude (radians) at jd, on the ecliptic
// of its theory's frame (no nutation).
double MoonEclipticLatitude(TTheoryMoon theoryMoon, double jd);

// The source FindMoonPhase samples.  theoryMoon must outlive the source.
TMoonPhaseSource MoonPhaseSourceOf(const TTheoryMoon* theoryMoon);

// The next phase (0 new Moon, 1 first quarter, 2 full Moon, 3 last quarter)
// at or after jdGuess (Julian day), with its eclipse label ("ЦСЗ", "ЧСЗ" for
// a new Moon, "ПЛЗ", "ЧЛЗ", "П/тЛЗ" for a full Moon, or empty).  Jd of the
// result: Julian day; the theory is evaluated without Delta T, so the
// reports read it as UT.
TMoonPhase FindMoonPhase(TTheoryMoon theoryMoon, int phase, double jdGuess);
