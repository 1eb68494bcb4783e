#include "theories/coefficient_files/fast_sincos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Against long-double sine and cosine over the ranges the series meet: the
// absolute error stays at the level of the last bit of a double.
TEST(FastSinCos, AgreesWithTheLibraryToTheLastBits) {
  std::mt19937_64 rng(20240601);
  const double ranges[] = {1.0, 10.0, 1.0e3, 1.0e5, 1.0e7, 0.99e8};
  for (double range : ranges) {
    std::uniform_real_distribution<double> dist(-range, range);
    double worst = 0;
    for (int i = 0; i < 200000; ++i) {
      const double x = dist(rng);
      double s, c;
      FastSinCos(x, s, c);
      const long double xl = x;
      worst = std::fmax(worst, std::fabs(s - static_cast<double>(std::sin(xl))));
      worst = std::fmax(worst, std::fabs(c - static_cast<double>(std::cos(xl))));
    }
    EXPECT_LT(worst, 3.0e-16) << "range " << range;
  }
}

TEST(FastSinCos, QuadrantsAndSigns) {
  const double pi = 3.14159265358979323846;
  const double points[] = {0.0, pi / 2, pi, 3 * pi / 2, -pi / 2, -pi, 2 * pi, 0.75, -0.75, 2.5, -2.5, 4.0, -4.0};
  for (double x : points) {
    double s, c;
    FastSinCos(x, s, c);
    EXPECT_NEAR(s, std::sin(x), 3e-16) << x;
    EXPECT_NEAR(c, std::cos(x), 3e-16) << x;
  }
}

}  // namespace
