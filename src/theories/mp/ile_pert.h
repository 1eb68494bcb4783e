// Accumulator of the lunar series of O. Montenbruck & T. Pfleger, "Astronomy
// on the Personal Computer" (routine MOON, after E. W. Brown's Improved Lunar
// Ephemeris).
#pragma once

#include "core/scalar_math.h"

// Highest multiples of l, ls, F, D in the tables.
inline constexpr int kIleHighest[4] = {4, 3, 4, 6};

class ILE_Pert {
 public:
  // T: Julian centuries from J2000.0 (ET).  Sets the mean arguments with their
  // long-period corrections, the tables of their multiples, and clears the sums.
  void Init(double T);
  // x, y := cos and sin of p l + q ls + r F + s D (each multiple scaled by the
  // argument's eccentricity factor).  Multiples beyond the tables (|p|, |r| > 4,
  // |q| > 3, |s| > 6) contribute nothing.
  void Term(int p, int q, int r, int s, double& x, double& y) const;
  // One term of the main solar series (arcseconds).
  void AddSol(double coeffl, double coeffS, double coeffg, double coeffP, int p, int q, int r, int s);
  // One term of the extra latitude series (arcseconds).
  void AddN(double coeffN, int p, int q, int r, int s);
  // Planetary perturbations in longitude.
  void Planetary(double T);

  double lambda() const;  // ecliptic longitude, radians in [0, 2pi), mean equinox of date
  double beta() const;    // ecliptic latitude, radians
  double dist() const;    // geocentric distance, km

  double Dgam = 0;    // correction of the inclination term
  double Dlam = 0;    // perturbation in longitude, arcseconds
  double DS = 0;      // perturbation in the argument of latitude, arcseconds
  double gam1C = 0;   // perturbation of the latitude amplitude, arcseconds
  double sinPi = 0;   // horizontal parallax, arcseconds
  double N = 0;       // extra latitude terms, arcseconds
  double L0 = 0;      // mean longitude (radians)
  double l = 0;       // mean anomaly of the Moon
  double ls = 0;      // mean anomaly of the Sun
  double F = 0;       // mean argument of latitude
  double D = 0;       // mean elongation from the Sun
  // cos, sin of k times l, ls, F, D (columns 0..3) for k = -6..6 (row k + 6).
  double Cosr[13][4] = {};
  double Sinr[13][4] = {};
};

// Defined here so that the series loop of MoonPosition inlines them.
inline void ILE_Pert::Term(int p, int q, int r, int s, double& x, double& y) const {
  const int k[4] = {p, q, r, s};
  x = 1;
  y = 0;
  for (int i = 0; i < 4; ++i) {
    if (k[i] == 0) continue;
    if (k[i] < -kIleHighest[i] || k[i] > kIleHighest[i]) {
      x = y = 0;
      return;
    }
    const TCosSin cs = AddAngles(x, y, Cosr[6 + k[i]][i], Sinr[6 + k[i]][i]);
    x = cs.c;
    y = cs.s;
  }
}

inline void ILE_Pert::AddSol(double coeffl, double coeffS, double coeffg, double coeffP, int p, int q, int r,
                      int s) {
  double x, y;
  Term(p, q, r, s, x, y);
  Dlam += coeffl * y;
  DS += coeffS * y;
  gam1C += coeffg * x;
  sinPi += coeffP * x;
}

inline void ILE_Pert::AddN(double coeffN, int p, int q, int r, int s) {
  double x, y;
  Term(p, q, r, s, x, y);
  N += coeffN * y;
}
