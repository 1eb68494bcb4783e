#include "core/vector3.h"

#include <cmath>
#include <numbers>

namespace {

void UpdatePolar(TVector3& v) {
  v.r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (v.x == 0.0 && v.y == 0.0) {
    v.phi = 0.0;
  } else {
    v.phi = std::atan2(v.y, v.x);
    if (v.phi < 0.0) v.phi += 2.0 * std::numbers::pi;
    // A tiny negative angle plus 2pi rounds to 2pi itself.
    if (v.phi >= 2.0 * std::numbers::pi) v.phi = 0.0;
  }
  const double rho = std::sqrt(v.x * v.x + v.y * v.y);
  v.theta = (v.z == 0.0 && rho == 0.0) ? 0.0 : std::atan2(v.z, rho);
}

}  // namespace

TVector3 VecFromCartesian(double x, double y, double z) {
  TVector3 v;
  v.x = x;
  v.y = y;
  v.z = z;
  UpdatePolar(v);
  return v;
}

TVector3 VecFromPolar(const TSpherical& s) {
  TVector3 v;
  const double ct = std::cos(s.theta);
  v.x = s.r * ct * std::cos(s.phi);
  v.y = s.r * std::sin(s.phi) * ct;
  v.z = s.r * std::sin(s.theta);
  // The series hand over unreduced longitudes; keep the caller's angles (no
  // round trip through atan2) when they already are a canonical polar form,
  // reduce phi into [0, 2pi), and derive the polar form from x, y, z in the
  // cases where the given triple cannot be one (r < 0, |theta| > pi/2, r = 0).
  const double halfPi = 0.5 * std::numbers::pi;
  if (s.r > 0.0 && s.theta >= -halfPi && s.theta <= halfPi && std::isfinite(s.phi)) {
    double phi = s.phi;
    if (phi < 0.0 || phi >= 2.0 * std::numbers::pi) {
      phi -= 2.0 * std::numbers::pi * std::floor(phi / (2.0 * std::numbers::pi));
      if (phi >= 2.0 * std::numbers::pi || phi < 0.0) phi = 0.0;
    }
    v.phi = phi;
    v.theta = s.theta;
    v.r = s.r;
  } else {
    UpdatePolar(v);
  }
  return v;
}

TVector3 VecAdd(const TVector3& a, const TVector3& b) { return VecFromCartesian(a.x + b.x, a.y + b.y, a.z + b.z); }
TVector3 VecSub(const TVector3& a, const TVector3& b) { return VecFromCartesian(a.x - b.x, a.y - b.y, a.z - b.z); }
TVector3 VecNeg(const TVector3& v) { return VecFromCartesian(-v.x, -v.y, -v.z); }
TVector3 VecScale(const TVector3& v, double s) { return VecFromCartesian(s * v.x, s * v.y, s * v.z); }
TVector3 VecDivide(const TVector3& v, double s) { return VecFromCartesian(v.x / s, v.y / s, v.z / s); }
double Dot(const TVector3& a, const TVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(const TVector3& v) { return std::sqrt(Dot(v, v)); }

TMatrix3 RotX(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return TMatrix3{{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}

TMatrix3 RotY(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return TMatrix3{{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
}

TMatrix3 RotZ(double a) {
  const double c = std::cos(a), s = std::sin(a);
  return TMatrix3{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

TMatrix3 Transposed(const TMatrix3& m) {
  TMatrix3 t;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) t.m[i][k] = m.m[k][i];
  return t;
}

TMatrix3 MatMul(const TMatrix3& a, const TMatrix3& b) {
  TMatrix3 p;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) {
      double s = 0;
      for (int j = 0; j < 3; ++j) s += a.m[i][j] * b.m[j][k];
      p.m[i][k] = s;
    }
  return p;
}

TVector3 MatVec(const TMatrix3& m, const TVector3& v) {
  return VecFromCartesian(m.m[0][0] * v.x + m.m[0][1] * v.y + m.m[0][2] * v.z,
                          m.m[1][0] * v.x + m.m[1][1] * v.y + m.m[1][2] * v.z,
                          m.m[2][0] * v.x + m.m[2][1] * v.y + m.m[2][2] * v.z);
}
