// Accumulators of the Montenbruck–Pfleger planetary series.
// After O. Montenbruck & T. Pfleger, "Astronomy on the Personal Computer",
// classes Pert (the Sun) and Pert2 (the planets).
#pragma once

#include "core/scalar_math.h"

// What both accumulators share: the cosine and sine tables of the multiples
// of the two mean anomalies (index range -kO..kO), built once per series by
// angle addition so that a term costs one complex multiplication, and the
// summation of the terms.
template <int kO>
class TPertSum {
 public:
  // Adds dlc cos + dls sin of I M + i1 m1 to dl (arcseconds) and likewise to
  // dr and db.  iT > 0 multiplies the previous term's argument functions by T
  // once more instead.  Multiples outside the tables add nothing.
  void Term(int I, int i1, int iT, double dlc, double dls, double drc, double drs, double dbc,
            double dbs);

  double dl = 0, dr = 0, db = 0;

 protected:
  // Clears the sums, keeps T, sets the filled index ranges (always holding 0
  // and ±1: some published rows use them outside their series' bounds) and
  // builds the perturber's table of m1.
  void Start(double T, int I_min, int I_max, double m1, int i1_min, int i1_max);
  // The same from cos m1 and sin m1.
  void StartCS(double T, int I_min, int I_max, double cosm1, double sinm1, int i1_min, int i1_max);

  double m_T = 0;
  double m_u = 0, m_v = 0;
  double m_C[2 * kO + 1], m_S[2 * kO + 1];
  double m_c1[2 * kO + 1], m_s1[2 * kO + 1];
  int m_Ilo = 0, m_Ihi = 0, m_ilo = 0, m_ihi = 0;  // filled index ranges
};

// Sums the terms of one series of the Sun's perturbations (indices -10..10).
class Pert : public TPertSum<10> {
 public:
  // T: Julian centuries from J2000.0 (ET).  M: mean anomaly of the perturbed
  // body, m1: of the perturbing body (radians).  I_min..I_max, i1_min..i1_max:
  // the multiples the series uses.  Clears dl, dr, db.
  void Init(double T, double M, int I_min, int I_max, double m1, int i1_min, int i1_max);
  // The same from the cosines and sines of M and m1 (a body's series share
  // them; the results are the same to the bit).
  void InitCS(double T, double cosM, double sinM, int I_min, int I_max, double cosm1, double sinm1, int i1_min,
              int i1_max);
};

// The same for the planets, with indices -16..16 and an optional phase phi
// (radians) added to every argument: the tables hold phi + I M.
class Pert2 : public TPertSum<16> {
 public:
  void Init(double T, double M, int I_min, int I_max, double m1, int i1_min, int i1_max,
            double phi = 0.0);
  // The same from the cosines and sines of M, m1 and phi.
  void InitCS(double T, double cosM, double sinM, int I_min, int I_max, double cosm1, double sinm1, int i1_min,
              int i1_max, double cosPhi, double sinPhi);
};

// Defined here so that the series loops inline it.
template <int kO>
inline void TPertSum<kO>::Term(int I, int i1, int iT, double dlc, double dls, double drc, double drs,
                               double dbc, double dbs) {
  if (iT == 0) {
    // The filled ranges lie within -kO..kO; the first test says so to the
    // compiler, which sees constant indices after inlining.
    if (I < -kO || I > kO || i1 < -kO || i1 > kO || I < m_Ilo || I > m_Ihi || i1 < m_ilo || i1 > m_ihi) {
      m_u = m_v = 0;
      return;
    }
    const TCosSin cs = AddAngles(m_C[kO + I], m_S[kO + I], m_c1[kO + i1], m_s1[kO + i1]);
    m_u = cs.c;
    m_v = cs.s;
  } else {
    m_u *= m_T;
    m_v *= m_T;
  }
  dl += dlc * m_u + dls * m_v;
  dr += drc * m_u + drs * m_v;
  db += dbc * m_u + dbs * m_v;
}

