// Elliptic elements of VSOP2010/VSOP2013 to rectangular coordinates: the
// conversion published with the theories (subroutine ELLXYZ of J.-L. Simon,
// G. Francou et al., A&A 557, A49, 2013).
#pragma once

// Planet p (1..9, gm[p-1] its gravitational parameter, au^3/day^2), elements
// el = (a au, lambda rad, k, h, q, p) of the ecliptic and equinox J2000 ->
// out = (x, y, z au, x', y', z' au/day), same frame.  Returns false on an
// arithmetic failure (negative root, division by zero, no convergence); the
// outputs computed so far stay.
bool EllipticToRectangular(int p, const double el[6], const double gm[9], double gmSun, double out[6]);
