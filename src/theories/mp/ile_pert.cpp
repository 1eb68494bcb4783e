#include "theories/mp/ile_pert.h"

#include <cmath>
#include <numbers>

#include "core/scalar_math.h"

namespace {

// Stores a cosine/sine pair into two table cells.
inline void Assign(double& c, double& s, TCosSin cs) {
  c = cs.c;
  s = cs.s;
}
constexpr double kPi2 = 2 * std::numbers::pi;
constexpr double kArcs = 3600.0 * 180.0 / std::numbers::pi;
}  // namespace

void ILE_Pert::Init(double T) {
  Dlam = DS = gam1C = 0;
  sinPi = 3422.7;
  N = 0;

  const double S1 = SinTurns(0.19833 + 0.05611 * T);
  const double S2 = SinTurns(0.27869 + 0.04508 * T);
  const double S3 = SinTurns(0.16827 - 0.36903 * T);
  const double S4 = SinTurns(0.34734 - 5.37261 * T);
  const double S5 = SinTurns(0.10498 - 5.37899 * T);
  const double S6 = SinTurns(0.42681 - 0.41855 * T);
  const double S7 = SinTurns(0.14943 - 5.37511 * T);
  Dgam = -3.332e-6 * SinTurns(0.59734 - 5.37261 * T) - 5.39e-7 * SinTurns(0.35498 - 5.37899 * T) -
         6.4e-8 * SinTurns(0.39943 - 5.37511 * T);

  const double dL0 = 0.84 * S1 + 0.31 * S2 + 14.27 * S3 + 7.26 * S4 + 0.28 * S5 + 0.24 * S6;
  const double dl = 2.94 * S1 + 0.31 * S2 + 14.27 * S3 + 9.34 * S4 + 1.12 * S5 + 0.83 * S6;
  const double dls = -6.40 * S1 - 1.89 * S6;
  const double dF = 0.21 * S1 + 0.31 * S2 + 14.27 * S3 - 88.70 * S4 - 15.30 * S5 + 0.24 * S6 - 1.86 * S7;
  const double dD = dL0 - dls;

  const double T2 = T * T;
  L0 = kPi2 * FracPart(0.60643382 + 1336.85522467 * T - 0.00000313 * T2) + dL0 / kArcs;
  l = kPi2 * FracPart(0.37489701 + 1325.55240982 * T + 0.00002565 * T2) + dl / kArcs;
  ls = kPi2 * FracPart(0.99312619 + 99.99735956 * T - 0.00000044 * T2) + dls / kArcs;
  F = kPi2 * FracPart(0.25909118 + 1342.22782980 * T - 0.00000892 * T2) + dF / kArcs;
  D = kPi2 * FracPart(0.82736186 + 1236.85308708 * T - 0.00000397 * T2) + dD / kArcs;

  const double arg[4] = {l, ls, F, D};
  const double fac[4] = {1.000002208, 0.997504612 - 0.002495388 * T, 1.000002708 + 139.978 * Dgam, 1.0};
  for (int i = 0; i < 4; ++i) {
    Cosr[6][i] = 1;
    Sinr[6][i] = 0;
    Cosr[7][i] = fac[i] * std::cos(arg[i]);
    Sinr[7][i] = fac[i] * std::sin(arg[i]);
    for (int k = 2; k <= kIleHighest[i]; ++k)
      Assign(Cosr[6 + k][i], Sinr[6 + k][i], AddAngles(Cosr[6 + k - 1][i], Sinr[6 + k - 1][i], Cosr[7][i], Sinr[7][i]));
    for (int k = 1; k <= kIleHighest[i]; ++k) {
      Cosr[6 - k][i] = Cosr[6 + k][i];
      Sinr[6 - k][i] = -Sinr[6 + k][i];
    }
  }
}

void ILE_Pert::Planetary(double T) {
  Dlam += 0.82 * SinTurns(0.7736 - 62.5512 * T) + 0.31 * SinTurns(0.0466 - 125.1025 * T) +
          0.35 * SinTurns(0.5785 - 25.1042 * T) + 0.66 * SinTurns(0.4591 + 1335.8075 * T) +
          0.64 * SinTurns(0.3130 - 91.5680 * T) + 1.14 * SinTurns(0.1480 + 1331.2898 * T) +
          0.21 * SinTurns(0.5918 + 1056.5859 * T) + 0.44 * SinTurns(0.5784 + 1322.8595 * T) +
          0.24 * SinTurns(0.2275 - 5.7374 * T) + 0.28 * SinTurns(0.2965 + 2.6929 * T) +
          0.33 * SinTurns(0.3132 + 6.3368 * T);
}

double ILE_Pert::lambda() const { return Modulo(L0 + Dlam / kArcs, kPi2); }

double ILE_Pert::beta() const {
  const double S = F + DS / kArcs;
  const double fac = 1.000002708 + 139.978 * Dgam;
  return (fac * (18519.7 + gam1C) * std::sin(S) - 6.24 * std::sin(3 * S) + N) / kArcs;
}

double ILE_Pert::dist() const { return 1315585192.5224364 / (0.999953253 * sinPi); }
