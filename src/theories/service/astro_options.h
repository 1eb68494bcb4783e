// The choice of theories and corrections for one computation.
#pragma once

#include <string>

// Planetary theory.  tpPluto95 is never stored as a setting: the service
// chooses it for Pluto under VSOP87.
enum TTheoryPlanet : unsigned char {
  tpMP = 0,        // Montenbruck–Pfleger series
  tpVSOP87 = 1,
  tpVSOP2010 = 2,
  tpVSOP2013 = 3,
  tpPluto95 = 4,
};

// Lunar theory.
enum TTheoryMoon : unsigned char {
  tmMP = 0,  // Montenbruck–Pfleger series
  tmELP82B = 1,
};

// Options of one computation (the main window's defaults: tpMP, tmMP, "Now",
// light time, nutation and parallax on).
struct TAstroTr {
  TTheoryPlanet TheoryPlanet = tpMP;
  TTheoryMoon TheoryMoon = tmMP;
  std::string Equinox = "Now";  // "Now" or a decimal year such as "2000" or "1950,5"
  bool Light = true;            // light time and aberration
  bool Nut = true;              // nutation: true instead of mean equinox
  bool Parallax = true;         // topocentric instead of geocentric
};
