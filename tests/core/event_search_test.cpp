// The parabola through three samples and the refinements built on it.
#include "core/event_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_helpers.h"
#include "core/astro_constants.h"

namespace {


struct ParabolaCase {
  const char* what;
  double x1, y1, x2, y2, x3, y3;
  double root1, root2, xe;  // expected; x1 - 1 where none
};

TEST(ParabolaThrough, Cases) {
  const ParabolaCase cases[] = {
      // y = (x - 1)(x - 3): roots 1 and 3, vertex 2.
      {"two roots", 0, 3, 2, -1, 4, 3, 1, 3, 2},
      // y = -(x - 1)(x - 3), samples in a different place.
      {"opened downwards", 0.5, -1.25, 1.5, 0.75, 5, -8, 1, 3, 2},
      // y = x^2 + 1: vertex 0, negative discriminant: no roots.
      {"negative discriminant", -1, 2, 0, 1, 2, 5, -2, -2, 0},
      // A straight line: neither vertex nor roots inside the samples.
      {"straight line", 0, -1, 1, 0, 2, 1, -1, -1, -1},
      // Coincident abscissae.
      {"x2 = x1", 1, 0, 1, 1, 3, 2, 0, 0, 0},
      {"x3 = x1", 1, 0, 2, 1, 1, 2, 0, 0, 0},
      // A double root touching zero at the vertex.
      {"double root", 0, 4, 2, 0, 3, 1, 2, 2, 2},
  };
  for (const ParabolaCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TParabola p = ParabolaThrough(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    EXPECT_NEAR(p.Root1, c.root1, 1e-12);
    EXPECT_NEAR(p.Root2, c.root2, 1e-12);
    EXPECT_NEAR(p.Xe, c.xe, 1e-12);
    EXPECT_LE(p.Root1, p.Root2);
  }
}

// Julian-day abscissae: the fit must not lose the curvature in x^2 ~ 6e12.
TEST(ParabolaThrough, JulianDayAbscissaeKeepTheirPrecision) {
  const double x0 = 2451545.0;
  for (double h : {1.0, 1e-2, 1e-4}) {
    SCOPED_TRACE(h);
    // y = (x - x0 - 0.3h)(x - x0 - 1.6h) / h^2 sampled at x0, x0 + h, x0 + 2h.
    const auto f = [&](double x) { return (x - x0 - 0.3 * h) * (x - x0 - 1.6 * h) / (h * h); };
    const TParabola p = ParabolaThrough(x0, f(x0), x0 + h, f(x0 + h), x0 + 2 * h, f(x0 + 2 * h));
    EXPECT_NEAR(p.Root1, x0 + 0.3 * h, 1e-9);
    EXPECT_NEAR(p.Root2, x0 + 1.6 * h, 1e-9);
    EXPECT_NEAR(p.Xe, x0 + 0.95 * h, 1e-9);
  }
}

// A nearly straight parabola keeps an accurate root inside the samples.
TEST(ParabolaThrough, NearlyStraightKeepsItsNearRoot) {
  const auto f = [](double x) { return 1e-13 * x * x + (x - 0.5); };
  const TParabola p = ParabolaThrough(0, f(0), 1, f(1), 2, f(2));
  EXPECT_NEAR(p.Root2, 0.5, 1e-9);
}

struct ExtremumCase {
  const char* what;
  double peak;      // days after the first sample
  double sign;      // +1 maximum, -1 minimum
  unsigned char kind;
};

// A distance-like quantity sampled daily around its extremum (period 27.5 d).
TEST(RefineExtremum, FindsThePeakToASecond) {
  const double x0 = 2451545.0;
  const ExtremumCase cases[] = {
      {"maximum near the middle", 1.1, 1, kSearchMaximum},
      {"maximum near a side", 0.62, 1, kSearchMaximum},
      {"minimum", 1.43, -1, kSearchMinimum},
  };
  for (const ExtremumCase& c : cases) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    const auto f = [&](double x) {
      ++calls;
      return 0.3 + c.sign * 0.01 * std::cos(2 * kPi * (x - x0 - c.peak) / 27.5) +
             0.001 * std::sin(2 * kPi * (x - x0) / 365.25);
    };
    // Peak of the whole function, by a fine scan.
    double best = 0, bestValue = -1e9;
    for (double t = 0.0; t <= 2.0; t += 1e-6) {
      const double v = c.sign * f(x0 + t);
      if (v > bestValue) bestValue = v, best = t;
    }
    calls = 0;
    const TSearchResult r = RefineExtremum(f, x0, f(x0), x0 + 1, f(x0 + 1), x0 + 2, f(x0 + 2));
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_NEAR(r.x, x0 + best, 2 * kSearchSecondDays);
    EXPECT_NEAR(r.value, c.sign * bestValue, 1e-12);
    EXPECT_LT(calls, 40);
  }
}

TEST(RefineExtremum, MonotonicSamplesReportNone) {
  const auto f = [](double x) { return x * x; };
  const TSearchResult r = RefineExtremum(f, 1, 1, 2, 4, 3, 9);
  EXPECT_EQ(r.kind, kSearchNone);
  // The vertex (0) lies outside the samples: the middle sample is kept.
  EXPECT_EQ(r.x, 2.0);
  EXPECT_EQ(r.value, 4.0);
}

// A lambda passed as a temporary and a plain function pointer both work.
double Square(const void*, double x) { return x * x; }
TEST(RefineExtremum, AcceptsAPlainFunctionPointer) {
  const TSearchResult r = RefineExtremum(TRealFunction(&Square, nullptr), -1.5, 2.25, 0.25, 0.0625, 1, 1);
  EXPECT_EQ(r.kind, kSearchMinimum);
  EXPECT_NEAR(r.x, 0.0, kSearchSecondDays);
}

TEST(QuadrantOf, Table) {
  const struct {
    double deg;
    int q;
  } cases[] = {{0, 0},    {89.999, 0}, {90, 1},   {179.9, 1}, {180, 2},  {269.9, 2},
               {270, 3},  {359.9, 3},  {360, 0},  {-1, 3},    {-90, 3},  {-180, 2},
               {-360, 0}, {725, 0},    {-725, 3}, {1e6 + 0.5, 3}};
  for (const auto& c : cases) EXPECT_EQ(QuadrantOf(c.deg * kDeg), c.q) << c.deg;
}

TEST(CrossesBoundary, Table) {
  const struct {
    int q;
    double a1, a2, a3;  // degrees
    bool expected;
  } cases[] = {
      {0, 350, 355, 2, true},    // through 0 between the last two samples
      {0, 355, 2, 10, true},     // between the first two
      {0, 340, 350, 355, false}, // not yet
      {0, 2, 10, 20, false},
      {0, 170, 185, 200, false}, // through 180 is not through 0
      {2, 170, 185, 200, true},
      {1, 80, 88, 95, true},
      {1, 95, 88, 80, true},     // falling through the boundary counts too
      {3, 260, 268, 275, true},
      {3, 275, 281, 290, false},
      {1, 10, 80, 190, false},   // a sample two quadrants away
      {2, 260, 268, 275, false},
      {4, 350, 355, 2, false},   // no such boundary
      {-1, 350, 355, 2, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CrossesBoundary(c.q, c.a1 * kDeg, c.a2 * kDeg, c.a3 * kDeg), c.expected)
        << c.q << ": " << c.a1 << ", " << c.a2 << ", " << c.a3;
  }
}

struct CrossingCase {
  const char* what;
  double targetDeg;
  bool wrap;
  double rateDegPerDay;  // the angle's rate
  double crossing;       // days after the first sample
  unsigned char kind;
};

// An angle in [0, 360) that grows or falls nonlinearly, like a difference
// of longitudes; sampled one day apart around the crossing.
TEST(RefineAngleCrossing, FindsTheCrossingToASecond) {
  const double x0 = 2460000.5;
  const CrossingCase cases[] = {
      {"conjunction through 0 with wrap", 0, true, 12.2, 1.37, kSearchIncreasing},
      {"quadrature through 90", 90, false, 0.9, 0.4, kSearchIncreasing},
      {"opposition through 180, falling", 180, false, -0.6, 1.8, kSearchDecreasing},
      {"through 270", 270, false, 1.1, 1.02, kSearchIncreasing},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto f = [&](double x) {
      const double d = x - x0 - c.crossing;
      const double deg = c.targetDeg + c.rateDegPerDay * d + 0.05 * d * d;
      return std::fmod(std::fmod(deg, 360.0) + 360.0, 360.0) * kDeg;
    };
    const TSearchResult r =
        RefineAngleCrossing(f, c.targetDeg * kDeg, c.wrap, x0, f(x0), x0 + 1, f(x0 + 1), x0 + 2, f(x0 + 2));
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_NEAR(r.x, x0 + c.crossing, kSearchSecondDays);
    EXPECT_NEAR(r.value, 0.0, 1e-5);
  }
}

// Without wrap the residuals of 355 and 5 degrees against target 0 do not
// bracket it: the search reports the middle sample and no direction.
TEST(RefineAngleCrossing, WithoutWrapNoCrossingAtZero) {
  const auto f = [](double x) { return std::fmod(355.0 + 10.0 * x, 360.0) * kDeg; };
  const TSearchResult r = RefineAngleCrossing(f, 0.0, false, -1, f(-1), 0, f(0), 1, f(1));
  EXPECT_EQ(r.kind, kSearchNone);
  EXPECT_EQ(r.x, 0.0);
}

}  // namespace
