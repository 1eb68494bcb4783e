// Searches for moments: the parabola through three samples and the
// refinements built on it (extremum of a function of time, crossing of an
// angle).  Parabolic interpolation after Montenbruck & Pfleger, "Astronomy
// on the Personal Computer", sect. 3.3 (QUAD); the refinement loops are the
// program's own: each pass fits a parabola to three samples inside a
// shrinking bracket and stops once it moves by less than one second.
//
// The daily rise/transit/set search is in event_search_daily.h, the Moon's
// phases in event_search_moon.h.
#pragma once

#include <type_traits>

// One second in days: the tolerance of the refinements whose abscissa is a
// Julian day.
inline constexpr double kSearchSecondDays = 1.1574074074074073e-5;

// The parabola through three points.  Every output that does not exist is
// x1 - 1, a value outside [x1, x3] when x1 < x2 < x3.
struct TParabola {
  double Root1 = 0.0;  // smaller root
  double Root2 = 0.0;  // larger root
  double Xe = 0.0;     // abscissa of the vertex
};

// Points (x1, y1), (x2, y2), (x3, y3), any units, x1 < x2 < x3 in practice.
// Coincident abscissae give no vertex and no roots; three points on a
// straight line give neither either (no finite vertex); a negative
// discriminant gives the vertex but no roots.
TParabola ParabolaThrough(double x1, double y1, double x2, double y2, double x3, double y3);

// A non-owning reference to a real function of a real argument, e.g. a
// quantity as a function of the Julian day.  It is a function pointer plus a
// context pointer, so evaluating it allocates nothing; it can be built from
// any callable (lambda) that outlives the call it is passed to.
struct TRealFunction {
  double (*Call)(const void* context, double x) = nullptr;
  const void* Context = nullptr;

  TRealFunction() = default;
  TRealFunction(double (*call)(const void*, double), const void* context) : Call(call), Context(context) {}
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TRealFunction> &&
             std::is_invocable_r_v<double, const F&, double>)
  TRealFunction(const F& f)  // NOLINT(google-explicit-constructor): lambdas pass straight in
      : Call([](const void* c, double x) -> double { return (*static_cast<const F*>(c))(x); }), Context(&f) {}

  double operator()(double x) const { return Call(Context, x); }
};

// Result of RefineExtremum and RefineAngleCrossing.
struct TSearchResult {
  double x = 0.0;      // the moment (the unit of the samples' abscissae; a Julian day in the reports)
  double value = 0.0;  // the function (or, for a crossing, its residual) there
  unsigned char kind = 4;
};

// TSearchResult::kind values.
inline constexpr unsigned char kSearchMinimum = 0;
inline constexpr unsigned char kSearchMaximum = 1;
inline constexpr unsigned char kSearchIncreasing = 2;  // crossing with the angle growing
inline constexpr unsigned char kSearchDecreasing = 3;  // crossing with the angle falling
inline constexpr unsigned char kSearchNone = 4;

// The extremum of f near three samples (x1, y1), (x2, y2), (x3, y3) with
// yi = f(xi), x1 < x2 < x3, abscissae in days (the reports sample one day
// apart).  kind: kSearchMinimum if y2 is below both neighbours,
// kSearchMaximum if above both, else kSearchNone (decided from the three
// samples).  The vertex of the parabola is refined in a shrinking bracket
// until it moves by less than one second; a vertex outside the samples stops
// the search at the current middle sample.
TSearchResult RefineExtremum(TRealFunction f, double x1, double y1, double x2, double y2, double x3, double y3);

// Quadrant of an angle a (radians, any value): 0 for [0, pi/2), 1 for
// [pi/2, pi), 2 for [pi, 3pi/2), 3 for [3pi/2, 2pi) after reduction.
int QuadrantOf(double a);

// Whether three consecutive samples a1, a2, a3 of an angle (radians)
// straddle the boundary q * pi/2, q = 0..3 (q = 0: the passage through 0 =
// 2pi).  Any other q gives false.
bool CrossesBoundary(int q, double a1, double a2, double a3);

// The moment where the angle f(x) (radians) passes target, from three
// samples (x1, y1), (x2, y2), (x3, y3), yi = f(xi), abscissae in days.
// Residuals are y - target, and with wrap those above pi lose 2pi (use wrap
// for target 0 with angles in [0, 2pi)).  kind: kSearchIncreasing if the
// residuals grow through the three samples, kSearchDecreasing if they fall,
// else kSearchNone.  value: the residual at x.  A root of the parabola
// outside the samples stops the search at the current middle sample.
TSearchResult RefineAngleCrossing(TRealFunction f, double target, bool wrap, double x1, double y1, double x2,
                                  double y2, double x3, double y3);
