// Elongation, phase angle and illuminated fraction of a planet from the
// triangle Sun-Earth-planet.  Montenbruck & Pfleger, "Astronomy on the
// Personal Computer", sect. 6.3.
#pragma once

#include "core/vector3.h"

struct TPhaseGeometry {
  double Elongation = 0.0;  // radians, angle at the Earth between Sun and body
  double PhaseAngle = 0.0;  // radians, angle at the body between Sun and Earth
  double Fraction = 0.0;    // illuminated fraction of the disc, 0..1
};

// rBody, rEarth: heliocentric positions of the body and of the Earth (same
// frame and unit, both non-zero and distinct).
TPhaseGeometry PhaseGeometry(const TVector3& rBody, const TVector3& rEarth);
