// Moments of the principal phases of the Moon and the eclipse that may come
// with a new or full Moon.  The phases are the moments when the Moon's
// geocentric ecliptic longitude exceeds the Sun's by 0, 90, 180 and 270
// degrees (Meeus, "Astronomical Algorithms", ch. 49); they are found by a
// daily scan of that elongation and bisection.  An eclipse is flagged from
// the Moon's ecliptic latitude at the phase against fixed limits.
//
// The elongation and latitude come through a TMoonPhaseSource, so this code
// needs no theory; theories/events/ builds the source from the lunar theory.
#pragma once

#include <string_view>

// Phase index: 0 new Moon, 1 first quarter, 2 full Moon, 3 last quarter.
inline constexpr int kNewMoon = 0;
inline constexpr int kFirstQuarter = 1;
inline constexpr int kFullMoon = 2;
inline constexpr int kLastQuarter = 3;

// (phase + 1) mod 4.
int NextPhase(int phase);

// Offset of the elongation x (radians, [0, 2pi)) from the phase, arranged
// so that it rises through 0 at the phase and jumps (by 2pi) at least a
// quarter of a turn away from it: new Moon x (x - 2pi above pi); first
// quarter x - pi/2 (x - 2pi - pi/2 above 3pi/2); full Moon x - pi; last
// quarter x - 3pi/2.
double PhaseOffset(int phase, double x);

// Eclipse label of a new Moon with the Moon's ecliptic latitude beta
// (radians): "ЦСЗ" central solar if |beta| < 0.018209, "ЧСЗ" partial if
// |beta| < 0.027586, else empty.
std::string_view SolarEclipseLabel(double beta);

// Eclipse label of a full Moon: "ПЛЗ" total lunar if |beta| < 0.009376,
// "ЧЛЗ" partial if |beta| < 0.018568, "П/тЛЗ" penumbral if |beta| < 0.028134,
// else empty.
std::string_view LunarEclipseLabel(double beta);

// The Moon seen against the Sun: function pointers plus a context.
// Elongation: the Moon's geocentric ecliptic longitude minus the Sun's,
// radians in [0, 2pi), at the Julian day jd.  Latitude: the Moon's
// geocentric ecliptic latitude (radians) at jd.
struct TMoonPhaseSource {
  double (*Elongation)(const void* context, double jd) = nullptr;
  double (*Latitude)(const void* context, double jd) = nullptr;
  const void* Context = nullptr;
};

struct TMoonPhase {
  double Jd = 0.0;                // the phase moment, Julian day (the time scale of the source)
  std::string_view EclipseLabel;  // empty, or a label of SolarEclipseLabel / LunarEclipseLabel (static text)
};

// The next phase of the given kind (0..3; other values are taken mod 4) at
// or after jdGuess (Julian day): a daily scan over at most 35 days, then
// bisection to 0.1 s.  The label is solar for a new Moon, lunar for a full
// Moon, empty for the quarters.
TMoonPhase FindMoonPhase(const TMoonPhaseSource& source, int phase, double jdGuess);
