#include "core/polinom.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Polinom, NoPointsGiveZeroAndNoCoefficients) {
  TPolinom p(TArrayReal{}, TArrayReal{});
  EXPECT_EQ(p.Count(), 0);
  EXPECT_EQ(p.F(2, 123.0), 0.0);
  EXPECT_TRUE(p.Coef(2).empty());
}

TEST(Polinom, SinglePointIsAConstant) {
  TPolinom p(TArrayReal{1950.0}, TArrayReal{29.07});
  for (int step : {0, 1, 2, 6}) {
    EXPECT_EQ(p.F(step, 1000.0), 29.07) << step;
    EXPECT_EQ(p.Coef(step).size(), 1u) << step;
  }
}

TEST(Polinom, RecoversAnExactPolynomial) {
  // y = 3 - 2x + 0.5x^2 sampled at a few points.
  TArrayReal x{-2, -1, 0, 1, 2, 3, 4}, y;
  for (double v : x) y.push_back(3 - 2 * v + 0.5 * v * v);
  TPolinom p(x, y);
  const TArrayReal& c = p.Coef(2);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0], 3.0, 1e-12);
  EXPECT_NEAR(c[1], -2.0, 1e-12);
  EXPECT_NEAR(c[2], 0.5, 1e-12);
  EXPECT_NEAR(p.F(2, 10.0), 33.0, 1e-10);
}

TEST(Polinom, DegreeIsClamped) {
  const TArrayReal x{1, 2, 4}, y{1, 5, 2};
  TPolinom p(x, y);
  // Degree 0 is taken as a straight line.
  TPolinom line(x, y);
  EXPECT_DOUBLE_EQ(p.F(0, 7.0), line.F(1, 7.0));
  EXPECT_EQ(p.Coef(0).size(), 2u);
  // Degree >= Count is taken as Count - 1: here the parabola through all
  // three points.
  EXPECT_EQ(p.Coef(6).size(), 3u);
  for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(p.F(6, x[i]), y[i], 1e-12);
  EXPECT_DOUBLE_EQ(p.F(3, 7.0), p.F(2, 7.0));
}

TEST(Polinom, StraightLineIsTheLeastSquaresLine) {
  const TArrayReal x{0, 1, 2, 3}, y{1, 3, 2, 6};
  TPolinom p(x, y);
  // Closed form: slope = Sxy / Sxx about the means.
  const double mx = 1.5, my = 3.0;
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
  }
  const double slope = sxy / sxx;
  EXPECT_NEAR(p.F(1, 10.0), my + slope * (10.0 - mx), 1e-12);
  // Switching the degree back and forth refits each time.
  const double quad = p.F(2, 10.0);
  EXPECT_NE(quad, p.F(1, 10.0));
  EXPECT_EQ(quad, p.F(2, 10.0));
}

TEST(Polinom, UsesTheShorterArray) {
  TPolinom p(TArrayReal{1, 2, 3, 4}, TArrayReal{2, 4, 6});
  EXPECT_EQ(p.Count(), 3);
  EXPECT_NEAR(p.F(1, 10.0), 20.0, 1e-12);
}

TEST(Polinom, SingularSystemStaysFinite) {
  // All abscissae equal: no line is determined, but no NaN may leak into the
  // Delta T curve either.
  TPolinom p(TArrayReal{1900, 1900, 1900}, TArrayReal{1, 2, 3});
  for (int step : {1, 2}) {
    EXPECT_TRUE(std::isfinite(p.F(step, 1900.0))) << step;
    EXPECT_TRUE(std::isfinite(p.F(step, 2000.0))) << step;
  }
}

TEST(Polinom, RawDecimalYearsAreUsable) {
  // The fit works on raw years; a quadratic through Delta T-like values must
  // come back closely at degree 2.
  TArrayReal x, y;
  for (double yr = 1900; yr <= 2000; yr += 10) {
    x.push_back(yr);
    const double t = (yr - 1950) / 100;
    y.push_back(29 + 60 * t + 30 * t * t);
  }
  TPolinom p(x, y);
  for (double yr : {1900.0, 1955.0, 2000.0, 2020.0}) {
    const double t = (yr - 1950) / 100;
    EXPECT_NEAR(p.F(2, yr), 29 + 60 * t + 30 * t * t, 1e-3) << yr;
  }
}
