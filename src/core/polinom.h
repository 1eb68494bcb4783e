// Least-squares polynomial through a set of points, used to extend the
// Delta T table beyond its ends and to draw its fit.  Normal equations solved
// by Gaussian elimination (e.g. Press et al., "Numerical Recipes", 15.4).
#pragma once

#include <vector>

using TArrayReal = std::vector<double>;

class TPolinom {
 public:
  // Keeps copies of the abscissae and ordinates; the number of points is the
  // smaller of the two lengths.
  TPolinom(TArrayReal xi, TArrayReal yi);

  // Coefficients of the fit of degree step, constant term first (empty when
  // there are no points).  step 0 is taken as 1, and a step of at least the
  // number of points as (number of points - 1).  The reference stays valid
  // until the next fit of another degree.
  const TArrayReal& Coef(int step);

  // Value at x of the fit of degree step (clamped as in Coef); 0 when there
  // are no points.  Refits only when the degree changes.
  double F(int step, double x);

  // Number of points.
  int Count() const { return count_; }

 private:
  // Fits for the degree step, adjusting it in place; returns false when there
  // are no points.
  bool Fit(int& step);

  TArrayReal aX_, aY_;
  TArrayReal xn_;     // power sums of x, 2*degree + 1 of them
  TArrayReal yxn_;    // moment sums of y*x^i, degree + 1 of them
  TArrayReal aCoef_;  // fitted coefficients, constant term first
  int count_ = 0;
  int aStep_ = 0;  // degree of the cached fit; 0 before the first fit
};
