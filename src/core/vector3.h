// Cartesian vectors that keep their polar form, and 3x3 rotation matrices.
// After Montenbruck & Pfleger, "Astronomy on the Personal Computer", ch. 2.
#pragma once

// x, y, z: Cartesian components (unit chosen by the caller: au for the Sun
// and planets, km for the Moon and the observer's site).
// vx, vy, vz: velocity (per day) or element triple written by the file-based
// theories; no vector operation reads or sets them.
// phi in [0, 2pi), theta in [-pi/2, pi/2], r >= 0: the polar form, kept
// consistent with x, y, z by every operation that yields a vector.
struct TVector3 {
  double x = 0, y = 0, z = 0;
  double vx = 0, vy = 0, vz = 0;
  double phi = 0, theta = 0, r = 0;
};

// Polar triple used to build a vector: phi, theta in radians, r any unit.
struct TSpherical {
  double phi = 0, theta = 0, r = 0;
};

// Row-major 3x3 matrix; applied to v gives out[i] = sum_k m[i][k] * v[k].
struct TMatrix3 {
  double m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

// Builds a vector from Cartesian components and computes its polar form.
TVector3 VecFromCartesian(double x, double y, double z);
// x = r cos(theta) cos(phi), y = r sin(phi) cos(theta), z = r sin(theta);
// the given phi (reduced into [0, 2pi)), theta and r are stored as the polar
// form; a triple that is not a polar form (r <= 0, |theta| > pi/2, phi not
// finite) gets the polar form of the resulting x, y, z instead.
TVector3 VecFromPolar(const TSpherical& s);

TVector3 VecAdd(const TVector3& a, const TVector3& b);
TVector3 VecSub(const TVector3& a, const TVector3& b);  // a - b
TVector3 VecNeg(const TVector3& v);
TVector3 VecScale(const TVector3& v, double s);   // s * v
TVector3 VecDivide(const TVector3& v, double s);  // v / s
double Dot(const TVector3& a, const TVector3& b);
double Norm(const TVector3& v);

// Rotations of the coordinate system by angle a (radians).
TMatrix3 RotX(double a);
TMatrix3 RotY(double a);
TMatrix3 RotZ(double a);
TMatrix3 Transposed(const TMatrix3& m);
TMatrix3 MatMul(const TMatrix3& a, const TMatrix3& b);  // a * b
TVector3 MatVec(const TMatrix3& m, const TVector3& v);  // m * v, polar form recomputed
