// The years over which the program's theories of motion were fitted, each
// theory its own: outside them a series is evaluated as it stands, and the
// positions it gives there are extrapolations of falling or no accuracy (a
// planet may stand tens of degrees off its place).
#pragma once

#include <cmath>
#include <string>

#include "core/bodies.h"
#include "theories/service/astro_options.h"

// 1 January -4000 (Julian calendar) and 1 January 8001 (Gregorian), 0h: the
// span of VSOP2010 and VSOP2013, the widest any of the theories documents.
inline constexpr double kFittedFirstJD = 260057.5;
inline constexpr double kFittedEndJD = 4643365.5;

// False for a moment outside the widest fitted years (or not a number).
inline bool WithinFittedYears(double jd) { return jd >= kFittedFirstJD && jd < kFittedEndJD; }

// The span of one theory for one body: Julian days [FirstJd, EndJd) and the
// same as years for the texts.
struct TTheorySpan {
  std::string Theory;  // "VSOP87", "Pluto95", ... ("Montenbruck-Pfleger" for the series)
  double FirstJd = kFittedFirstJD;
  double EndJd = kFittedEndJD;
  int FirstYear = -4000;
  int EndYear = 8000;
  bool Contains(double jd) const { return jd >= FirstJd && jd < EndJd; }
};

// The theory that computes body under these choices (Pluto95 for Pluto under
// VSOP87; the twilights are the Sun, whose place comes from the Earth's
// theory) and its published span:
// - VSOP87: J2000 +- 4000 years for Mercury, Venus, the Earth (so the Sun)
//   and Mars, +- 2000 years for Jupiter and Saturn, +- 6000 years for Uranus
//   and Neptune (the authors' notice);
// - Pluto95: JD 2341972.5 .. 2488092.5, 1 January 1700 .. 24 January 2100;
// - VSOP2010, VSOP2013: -4000 .. +8000;
// - the Montenbruck–Pfleger series: Pluto 1890 .. 2100; the other bodies,
//   for which the book gives no narrower years, and ELP82B: -4000 .. +8000.
// A star (obStar) has no theory: the widest span.
TTheorySpan TheorySpanOf(TTheoryPlanet planet, TTheoryMoon moon, TBody body);
