#include "core/polinom.h"

#include <algorithm>
#include <cmath>
#include <utility>

TPolinom::TPolinom(TArrayReal xi, TArrayReal yi)
    : aX_(std::move(xi)), aY_(std::move(yi)), count_(static_cast<int>(std::min(aX_.size(), aY_.size()))) {}

bool TPolinom::Fit(int& step) {
  if (count_ == 0) return false;
  if (step <= 0) step = 1;
  if (step >= count_) step = count_ - 1;
  if (step == 0) {
    // A single point: the constant through it.
    aCoef_.assign(1, aY_[0]);
    aStep_ = 0;
    return true;
  }
  if (step == aStep_) return true;
  aStep_ = step;

  const int n = step + 1;
  xn_.assign(2 * step + 1, 0.0);
  yxn_.assign(n, 0.0);
  for (int j = 0; j < count_; ++j) {
    for (int i = 0; i <= 2 * step; ++i) {
      const double p = std::pow(aX_[j], i);
      xn_[i] += p;
      if (i <= step) yxn_[i] += aY_[j] * p;
    }
  }

  // Normal equations A c = b with A[k][l] = xn[k + l].  The abscissae enter
  // raw (decimal years), as the fitted coefficients are shown to the user.
  std::vector<double> a(static_cast<size_t>(n) * n);
  std::vector<double> b(yxn_);
  for (int k = 0; k < n; ++k)
    for (int l = 0; l < n; ++l) a[k * n + l] = xn_[k + l];

  for (int k = 0; k < n; ++k) {
    if (a[k * n + k] == 0.0) {
      // Only a singular system (e.g. all abscissae equal) gets here; swap in
      // a later row rather than divide by zero.
      for (int r = k + 1; r < n; ++r) {
        if (a[r * n + k] != 0.0) {
          for (int l = 0; l < n; ++l) std::swap(a[k * n + l], a[r * n + l]);
          std::swap(b[k], b[r]);
          break;
        }
      }
      if (a[k * n + k] == 0.0) continue;
    }
    for (int r = k + 1; r < n; ++r) {
      const double f = a[r * n + k] / a[k * n + k];
      if (f == 0.0) continue;
      for (int l = k; l < n; ++l) a[r * n + l] -= f * a[k * n + l];
      b[r] -= f * b[k];
    }
  }
  aCoef_.assign(n, 0.0);
  for (int k = n - 1; k >= 0; --k) {
    double s = b[k];
    for (int l = k + 1; l < n; ++l) s -= a[k * n + l] * aCoef_[l];
    // An undetermined coefficient of a singular system is left at 0.
    aCoef_[k] = a[k * n + k] != 0.0 ? s / a[k * n + k] : 0.0;
  }
  return true;
}

const TArrayReal& TPolinom::Coef(int step) {
  Fit(step);
  return aCoef_;
}

double TPolinom::F(int step, double x) {
  if (!Fit(step)) return 0.0;
  double sum = 0.0, p = 1.0;
  for (int i = 0; i <= step && i < static_cast<int>(aCoef_.size()); ++i) {
    sum += aCoef_[i] * p;
    p *= x;
  }
  return sum;
}
