#include "theories/mp/pert.h"

#include <algorithm>
#include <cmath>

#include "core/scalar_math.h"

namespace {

// Stores a cosine/sine pair into two table cells.
inline void Assign(double& c, double& s, TCosSin cs) {
  c = cs.c;
  s = cs.s;
}

// Fills c[i], s[i] (i relative to the offset o) with cos and sin of i x for
// i = lo..hi, from c[0], s[0] and c[±1], s[±1] already set.
void GrowTable(double* c, double* s, int o, int lo, int hi) {
  for (int i = 2; i <= hi; ++i) Assign(c[o + i], s[o + i], AddAngles(c[o + i - 1], s[o + i - 1], c[o + 1], s[o + 1]));
  for (int i = -2; i >= lo; --i) Assign(c[o + i], s[o + i], AddAngles(c[o + i + 1], s[o + i + 1], c[o - 1], s[o - 1]));
}

}  // namespace

template <int kO>
void TPertSum<kO>::Start(double T, int I_min, int I_max, double m1, int i1_min, int i1_max) {
  StartCS(T, I_min, I_max, std::cos(m1), std::sin(m1), i1_min, i1_max);
}

template <int kO>
void TPertSum<kO>::StartCS(double T, int I_min, int I_max, double cosm, double sinm, int i1_min, int i1_max) {
  dl = dr = db = 0;
  m_T = T;
  m_u = m_v = 0;
  m_Ilo = std::clamp(std::min(I_min, -1), -kO, -1);
  m_Ihi = std::clamp(std::max(I_max, 1), 1, kO);
  m_ilo = std::clamp(std::min(i1_min, -1), -kO, -1);
  m_ihi = std::clamp(std::max(i1_max, 1), 1, kO);
  m_c1[kO] = 1;
  m_s1[kO] = 0;
  m_c1[kO + 1] = m_c1[kO - 1] = cosm;
  m_s1[kO + 1] = sinm;
  m_s1[kO - 1] = -sinm;
  GrowTable(m_c1, m_s1, kO, m_ilo, m_ihi);
}

template class TPertSum<10>;
template class TPertSum<16>;

void Pert::Init(double T, double M, int I_min, int I_max, double m1, int i1_min, int i1_max) {
  InitCS(T, std::cos(M), std::sin(M), I_min, I_max, std::cos(m1), std::sin(m1), i1_min, i1_max);
}

void Pert::InitCS(double T, double cosM, double sinM, int I_min, int I_max, double cosm1, double sinm1, int i1_min,
                  int i1_max) {
  constexpr int kO = 10;
  StartCS(T, I_min, I_max, cosm1, sinm1, i1_min, i1_max);
  m_C[kO] = 1;
  m_S[kO] = 0;
  m_C[kO + 1] = m_C[kO - 1] = cosM;
  m_S[kO + 1] = sinM;
  m_S[kO - 1] = -sinM;
  GrowTable(m_C, m_S, kO, m_Ilo, m_Ihi);
}

void Pert2::Init(double T, double M, int I_min, int I_max, double m1, int i1_min, int i1_max,
                 double phi) {
  InitCS(T, std::cos(M), std::sin(M), I_min, I_max, std::cos(m1), std::sin(m1), i1_min, i1_max, std::cos(phi),
         std::sin(phi));
}

void Pert2::InitCS(double T, double cosM, double sinM, int I_min, int I_max, double cosm1, double sinm1,
                   int i1_min, int i1_max, double cosPhi, double sinPhi) {
  constexpr int kO = 16;
  StartCS(T, I_min, I_max, cosm1, sinm1, i1_min, i1_max);
  // With a phase the table of the perturbed body starts at phi and moves by
  // ±M, so it cannot use the symmetry of the perturber's table.
  m_C[kO] = cosPhi;
  m_S[kO] = sinPhi;
  for (int i = 1; i <= m_Ihi; ++i)
    Assign(m_C[kO + i], m_S[kO + i], AddAngles(m_C[kO + i - 1], m_S[kO + i - 1], cosM, sinM));
  for (int i = -1; i >= m_Ilo; --i)
    Assign(m_C[kO + i], m_S[kO + i], AddAngles(m_C[kO + i + 1], m_S[kO + i + 1], cosM, -sinM));
}
