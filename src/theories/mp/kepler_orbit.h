// Keplerian orbits of the planets from mean elements.
// After O. Montenbruck & T. Pfleger, "Astronomy on the Personal Computer",
// ch. 4 (Kepler's equation, elliptic orbits, orbit orientation).
#pragma once

#include "core/vector3.h"

// Gravitational parameter of the Sun, au^3/day^2.
constexpr double kGMSun = 2.959122082855911e-4;

// Position and velocity pair.
struct TKeplerState {
  TVector3 r;  // au
  TVector3 v;  // au/day
};

// Eccentric anomaly E (radians) from the mean anomaly M (radians, any value)
// and the eccentricity e (0 <= e < 1) by Newton's method: at most 15 steps,
// stopping at a residual of 100 ulp of 1; no error report at the limit.
double EccentricAnomaly(double M, double e);

// Position (unit of a) and velocity (unit of a per day) in the orbital plane,
// x towards the perihelion, for GM in a^3/day^2 and M in radians.
TKeplerState EllipticOrbit(double GM, double M, double a, double e);

// RotZ(-Omega) · RotX(-i) · RotZ(-omega): turns orbital-plane vectors into the
// ecliptic frame.  Node, inclination, argument of perihelion in radians.
TMatrix3 OrbitOrientation(double Omega, double i, double omega);

// Heliocentric ecliptic state of planet number n (1 Mercury … 9 Pluto; any n
// other than 0 above 9 takes Pluto's elements; 0 the Sun at rest) from mean
// elements of J2000.0, the node advanced by 1.397° per century to refer the
// orbit to the equinox of date.  T: Julian centuries from J2000.0.
TKeplerState KeplerState(int n, double T);

// The velocity part of KeplerState (au/day), used for the light time.
TVector3 KeplerVelocity(int n, double T);
