// First-order correction for light time and annual aberration together.
// Montenbruck & Pfleger, "Astronomy on the Personal Computer", sect. 6.2.
#pragma once

#include "core/vector3.h"

// rGeo: geometric geocentric position (au, any frame); vBody, vEarth:
// heliocentric velocities of the body and the Earth (au/day, same frame; zero
// for the Sun).  Returns rGeo - tau (vBody - vEarth), tau = |rGeo| / 173.14 d:
// the apparent position in the frame of rGeo.
TVector3 LightTimeCorrection(const TVector3& rGeo, const TVector3& vBody, const TVector3& vEarth);
