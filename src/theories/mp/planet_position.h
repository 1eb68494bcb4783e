// Heliocentric positions of the planets by the analytic series of
// O. Montenbruck & T. Pfleger, "Astronomy on the Personal Computer"
// (routines MER200 … PLU200).
//
// T: Julian centuries from J2000.0 (ET).  Results in au, referred to the mean
// ecliptic and equinox of date.
#pragma once

#include "core/vector3.h"

TVector3 MercuryPosition(double T);
TVector3 VenusPosition(double T);
TVector3 MarsPosition(double T);
TVector3 JupiterPosition(double T);
TVector3 SaturnPosition(double T);
TVector3 UranusPosition(double T);
TVector3 NeptunePosition(double T);
// Pluto's series refer to B1950; the result is precessed to the date.
TVector3 PlutoPosition(double T);

// n = 1 Mercury … 9 Pluto, 3 the Earth (the negated SunPosition); any other n
// gives the zero vector, so 0 stands for the Sun at the origin.
TVector3 PlanetPosition(int n, double T);
