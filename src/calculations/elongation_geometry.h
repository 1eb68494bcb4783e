// Where a body stands relative to the Sun as seen from the Earth: the
// elongation, phase angle, illuminated fraction and the difference of
// ecliptic longitudes that the elongation and configuration reports print
// and search.
#pragma once

#include "core/bodies.h"
#include "core/vector3.h"
#include "theories/service/astro_options.h"

struct TElongation {
  double E = 0;          // elongation, radians 0..pi: angle at the Earth between the Sun and the body
  double i = 0;          // phase angle, radians 0..pi: angle at the body between the Sun and the Earth
  double k = 0;          // illuminated fraction of the disc, (1 + cos i) / 2
  double D = 0;          // geocentric longitude of the body minus that of the Sun, radians [0, 2pi)
  bool Morning = false;  // D > pi: west of the Sun, a morning (western) elongation
};

// The same quantities from heliocentric ecliptic positions of the body and
// of the Earth (one frame, one unit; distinct and not at the Sun).
TElongation ElongationFromPositions(const TVector3& body, const TVector3& earth);

// The quantities of a body (the Moon, Mercury .. Pluto without the Earth) at
// jd (UT) by the ephemeris service with the given options, the observer's
// latitude and east longitude (radians) and deltaT (seconds), from the
// heliocentric positions of the moment (no light time).  The Moon's
// heliocentric position is the Earth's plus its geocentric (with Parallax
// topocentric) vector in au, turned to the ecliptic by the mean obliquity of
// the frame's equinox and, like the Earth's, without nutation or light time.
TElongation ElongationAt(const TAstroTr& options, TBody body, double lat, double lon, double deltaT, double jd);

// The same quantities as an almanac gives them: from the apparent
// geocentric places of the body and of the Sun (light time and aberration,
// the theories of options, no parallax), on the mean ecliptic and equinox of
// the moment; E is the angle between the two places, D the difference of
// their longitudes, i the angle at the body between the Sun and the Earth.
TElongation ApparentElongationAt(const TAstroTr& options, TBody body, double deltaT, double jd);
