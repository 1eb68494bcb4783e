// Kepler's equation and the position on the ellipse (the second law's
// problem panel): from the ticked quantities among the mean, eccentric and
// true anomalies M, E, θ, the eccentricity e, the semi-major axis a, the
// radius vector r and the coordinates x, y (origin at the Sun, x along the
// major axis towards the perihelion), the others that follow.
#pragma once

#include <array>

#include "kepler_solution.h"

enum TSecondLawQuantity { slM, slE, slEcc, slTheta, slA, slR, slX, slY, slCount };

// Values as typed: angles in degrees (any value; reduced to [0°, 360°)).
// Unticked values still choose between two roots where a case says so.
struct TSecondLawInput {
  std::array<bool, slCount> Ticked{};
  std::array<double, slCount> Value{};
  // Entries the number reader refused: they and what follows from them
  // have no value.
  std::array<bool, slCount> Unread{};
};

// The message for a ticked value outside its range (0 <= e < 1, a > 0,
// r > 0), or empty.
QString SecondLawInputFault(const TSecondLawInput& in);

// Symbol ("M", "E", "e", "θ", "a", "r", "x", "y") and check-box caption.
QString SecondLawSymbol(TSecondLawQuantity q);
QString SecondLawCaption(TSecondLawQuantity q);

// The solution of the first case row whose quantities are ticked; angles in
// Found are radians, written in degrees.  No applicable row: an empty
// solution.  Rows this solver does not build set Unsupported.  A ticked
// value outside its range gives the message and InputFault, nothing else;
// a found eccentricity outside 0 <= e < 1 or a found a or r not above 0 is
// refused (no ellipse has it), and so is all that follows from it.
TKeplerSolution SolveSecondLaw(const TSecondLawInput& in);

// Newton's method for E given the mean and the true anomaly (radians), from
// E₀ = θ: at most 15 steps, stopping after the step whose residual is at
// most 100 ulp of 1.  Refused (division by zero) when 1 − cos E cos θ = 0.
TKeplerQty EccentricAnomalyFromMeanAndTrue(double M, double theta);

// Number of equal-time sectors of the second law's drawing for an interval
// of mean anomaly in degrees: 360 div interval, at most 36.
int SecondLawSectorCount(int intervalDegrees);
