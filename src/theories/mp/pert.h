// Accumulators of the Montenbruck–Pfleger planetary series.
// After O. Montenbruck & T. Pfleger, "Astronomy on the Personal Computer",
// classes Pert (the Sun) and Pert2 (the planets).
#pragma once

// Sums the terms of one series of the Sun's perturbations.  The cosine and
// sine tables of the multiples of both mean anomalies are built once by angle
// addition, so a term costs one complex multiplication.
class Pert {
 public:
  // T: Julian centuries from J2000.0 (ET).  M: mean anomaly of the perturbed
  // body, m1: of the perturbing body (radians).  I_min..I_max, i1_min..i1_max:
  // the multiples the series uses (the tables always hold 0 and ±1 as well;
  // indices are limited to -10..10).  Clears dl, dr, db.
  void Init(double T, double M, int I_min, int I_max, double m1, int i1_min, int i1_max);
  // Adds dlc cos + dls sin of I M + i1 m1 to dl (arcseconds) and likewise to
  // dr and db.  iT > 0 multiplies the previous term's argument functions by T
  // once more instead.  Multiples outside the tables add nothing.
  void Term(int I, int i1, int iT, double dlc, double dls, double drc, double drs, double dbc,
            double dbs);

  double dl = 0, dr = 0, db = 0;

 private:
  static constexpr int kO = 10;  // offset of index 0
  double m_T = 0;
  double m_u = 0, m_v = 0;
  double m_C[2 * kO + 1], m_S[2 * kO + 1];
  double m_c1[2 * kO + 1], m_s1[2 * kO + 1];
  int m_Ilo = 0, m_Ihi = 0, m_ilo = 0, m_ihi = 0;  // filled index ranges
};

// The same for the planets, with indices -16..16 and an optional phase phi
// (radians) added to every argument: the tables hold phi + I M.
class Pert2 {
 public:
  void Init(double T, double M, int I_min, int I_max, double m1, int i1_min, int i1_max,
            double phi = 0.0);
  void Term(int I, int i1, int iT, double dlc, double dls, double drc, double drs, double dbc,
            double dbs);

  double dl = 0, dr = 0, db = 0;

 private:
  static constexpr int kO = 16;
  double m_T = 0;
  double m_cosM = 1, m_sinM = 0;
  double m_u = 0, m_v = 0;
  double m_C[2 * kO + 1], m_S[2 * kO + 1];
  double m_c1[2 * kO + 1], m_s1[2 * kO + 1];
  int m_Ilo = 0, m_Ihi = 0, m_ilo = 0, m_ihi = 0;
};
