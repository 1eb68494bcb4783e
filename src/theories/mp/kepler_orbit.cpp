#include "theories/mp/kepler_orbit.h"

#include <cmath>
#include <numbers>

#include "core/scalar_math.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180;

// Mean elements of J2000.0: a (au), e, M0 (deg), n (deg per century),
// node, inclination, longitude of perihelion (deg).
struct TElements {
  double a, e, M0, n, node, incl, peri;
};

constexpr TElements kElements[10] = {
    {0, 0, 0, 0, 0, 0, 0},  // the Sun: never used
    {0.387099, 0.205634, 174.7947, 149472.6738, 48.331, 7.0048, 77.4552},
    {0.723332, 0.006773, 50.4071, 58517.8149, 76.680, 3.3946, 131.5718},
    {1.0, 0.016709, 357.5256, 35999.3720, 174.876, 0.0, 102.9400},
    {1.523692, 0.093405, 19.3879, 19140.3023, 49.557, 1.8496, 336.0590},
    {5.204267, 0.048775, 18.8185, 3033.6272, 100.4908, 1.3046, 15.5576},
    {9.582018, 0.055723, 320.3477, 1213.8664, 113.6427, 2.4852, 89.6567},
    {19.229412, 0.044406, 142.9559, 426.9282, 73.9893, 0.7726, 170.5310},
    {30.103658, 0.011214, 267.7649, 217.9599, 131.7942, 1.7680, 37.4435},
    {39.264230, 0.244672, 15.0233, 146.3183, 110.2867, 17.1514, 224.0499},
};

}  // namespace

double EccentricAnomaly(double M, double e) {
  constexpr int kMaxIterations = 15;
  constexpr double kEps = 100.0 * 0x1p-52;
  M = Modulo(M, 2 * kPi);
  // Near-parabolic orbits converge from the aphelion, not from M.
  double E = e < 0.8 ? M : kPi;
  for (int i = 0; i < kMaxIterations; ++i) {
    const double f = E - e * std::sin(E) - M;
    E -= f / (1.0 - e * std::cos(E));
    if (std::fabs(f) <= kEps) break;
  }
  return E;
}

TKeplerState EllipticOrbit(double GM, double M, double a, double e) {
  const double k = std::sqrt(GM / a);
  const double E = EccentricAnomaly(M, e);
  const double cosE = std::cos(E), sinE = std::sin(E);
  const double fac = std::sqrt((1.0 - e) * (1.0 + e));
  const double rho = 1.0 - e * cosE;
  TKeplerState s;
  s.r = VecFromCartesian(a * (cosE - e), a * fac * sinE, 0.0);
  s.v = VecFromCartesian(-k * sinE / rho, k * fac * cosE / rho, 0.0);
  return s;
}

TMatrix3 OrbitOrientation(double Omega, double i, double omega) {
  return MatMul(MatMul(RotZ(-Omega), RotX(-i)), RotZ(-omega));
}

TKeplerState KeplerState(int n, double T) {
  if (n == 0) return TKeplerState{};
  const TElements& el = kElements[(n >= 1 && n <= 9) ? n : 9];
  constexpr double T0 = 0.0;
  TKeplerState s = EllipticOrbit(kGMSun, (el.M0 + el.n * (T - T0)) * kRad, el.a, el.e);
  const TMatrix3 PQR =
      OrbitOrientation((el.node + 1.397 * T) * kRad, el.incl * kRad, (el.peri - el.node) * kRad);
  s.r = MatVec(PQR, s.r);
  s.v = MatVec(PQR, s.v);
  return s;
}

TVector3 KeplerVelocity(int n, double T) { return KeplerState(n, T).v; }
