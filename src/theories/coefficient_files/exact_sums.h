// Error-free transformations of a product and a sum (Dekker, Knuth): the
// series keep their large sums (longitudes of hundreds of radians before the
// reduction to one turn) as unevaluated pairs hi + lo.
#pragma once

// a * b = p + e exactly while no part overflows (no fused operation needed).
inline void TwoProduct(double a, double b, double& p, double& e) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  p = a * b;
  const double ca = kSplit * a, cb = kSplit * b;
  const double ah = ca - (ca - a), al = a - ah;
  const double bh = cb - (cb - b), bl = b - bh;
  e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// s + e = a + b exactly.
inline void TwoSum(double a, double b, double& s, double& e) {
  s = a + b;
  const double bb = s - a;
  e = (a - (s - bb)) + (b - bb);
}

// hi + lo += v * w, the rounding errors of the product and the sum kept in lo.
// Non-finite parts (a sum that has overflowed) are left to hi alone.
inline void AddProduct(double& hi, double& lo, double v, double w) {
  double p = 0, pe = 0, s = 0, se = 0;
  TwoProduct(v, w, p, pe);
  TwoSum(hi, p, s, se);
  hi = s;
  const double err = pe + se;
  if (err - err == 0) lo += err;
}
