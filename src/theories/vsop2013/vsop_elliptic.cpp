#include "theories/vsop2013/vsop_elliptic.h"

#include <cmath>
#include <complex>
#include <numbers>

bool EllipticToRectangular(int p, const double el[6], const double gm[9], double gmSun, double out[6]) {
  using C = std::complex<double>;
  if (p < 1 || p > 9) return false;
  const double a = el[0], lambda = el[1], k = el[2], h = el[3], q = el[4], pp = el[5];
  const double g = std::sqrt(gm[p - 1] + gmSun);
  const double phi1 = std::sqrt(1.0 - k * k - h * h);
  const double psi = std::sqrt(1.0 - q * q - pp * pp);
  const double u = 1.0 / (1.0 + phi1);
  const C z(k, h);
  const double e = std::abs(z);
  const double e2 = e * e, e3 = e2 * e;
  const C zb(k, -h);
  const double twoPi = 2.0 * std::numbers::pi;
  double l = std::fmod(lambda, twoPi);
  if (l < 0) l += twoPi;
  const double m = l - std::atan2(h, k);
  double E = l + (e - e3 / 8.0) * std::sin(m) + (e2 / 2.0) * std::sin(2.0 * m) + (3.0 * e3 / 8.0) * std::sin(3.0 * m);
  C zeta, w;
  double rho = 1.0;
  // Newton's iteration on Kepler's equation in k, h.  Round-off can keep
  // |dl| at the 1e-15 level: a bounded number of passes ends it.
  bool converged = false;
  for (int pass = 0; pass < 100; ++pass) {
    zeta = C(std::cos(E), std::sin(E));
    w = zb * zeta;
    const double dl = l - E + w.imag();
    rho = 1.0 - w.real();
    E += dl / rho;
    if (!std::isfinite(E)) break;
    if (std::fabs(dl) < 1e-15) {
      converged = true;
      break;
    }
    if (pass >= 50 && std::fabs(dl) < 1e-12) {
      converged = true;
      break;
    }
  }
  const C z1 = u * z * w.imag();
  const C z2(z1.imag(), -z1.real());
  const C chi = (-z + zeta + z2) / rho;
  const double c = chi.real(), s = chi.imag();
  const double mu = pp * c - q * s;
  const double r = a * rho;
  out[0] = r * (c - 2.0 * pp * mu);
  out[1] = r * (s + 2.0 * q * mu);
  out[2] = -2.0 * r * psi * mu;
  const double ms = a * (h + s) / phi1;
  const double mc = a * (k + c) / phi1;
  const double n = g / std::pow(a, 1.5);
  out[3] = n * ((2.0 * pp * pp - 1.0) * ms + 2.0 * pp * q * mc);
  out[4] = n * ((1.0 - 2.0 * q * q) * mc - 2.0 * pp * q * ms);
  out[5] = 2.0 * n * psi * (pp * ms + q * mc);
  if (!converged) return false;
  for (int i = 0; i < 6; ++i)
    if (!std::isfinite(out[i])) return false;
  return true;
}
