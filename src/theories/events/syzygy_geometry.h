// The shadow geometry of core/eclipse_geometry.h fed by the lunar theories and
// the Montenbruck–Pfleger Sun: the eclipse a new or full Moon brings.
#pragma once

#include <string_view>

#include "core/eclipse_geometry.h"
#include "theories/service/astro_options.h"

// The Moon (by the chosen lunar theory) and the Sun (the series, seen where it
// was one light time of its distance earlier) at the Julian day jdE (dynamical
// time), on the mean ecliptic and equinox of date, with their rates from
// positions half an hour either side.
TSyzygyGeometry SyzygyGeometryAt(TTheoryMoon theoryMoon, double jdE);

// The eclipse label of a phase (0 new Moon: "ЦСЗ", "ЧСЗ"; 2 full Moon: "ПЛЗ",
// "ЧЛЗ", "П/тЛЗ"; empty for no eclipse and for the quarters) from the
// geometry at jdE, a moment within minutes of the phase (dynamical time).
std::string_view EclipseKindAt(TTheoryMoon theoryMoon, int phase, double jdE);
