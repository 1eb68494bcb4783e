// Elements of an elliptic orbit from any two of them (the first law's
// problem panel): semi-major axis a, semi-focal distance c, eccentricity e,
// aphelion distance Q and perihelion distance q, in any one unit of length.
#pragma once

#include <array>

#include "kepler_solution.h"

enum TFirstLawQuantity { flA, flC, flE, flQ, flQPeri, flCount };

struct TFirstLawInput {
  std::array<bool, flCount> Ticked{};
  std::array<double, flCount> Value{};
  // Entries the number reader refused: they and what follows from them
  // have no value.
  std::array<bool, flCount> Unread{};
};

// The message for given values that no ellipse has (a > 0, 0 <= c < a,
// 0 <= e < 1, 0 < q <= a <= Q < 2a, and c, e both zero or both not), or
// empty.  Only ticked and read values are checked.
QString FirstLawInputFault(const TFirstLawInput& in);

// Symbol ("a", "c", "e", "Q", "q") and check-box caption of a quantity.
QString FirstLawSymbol(TFirstLawQuantity q);
QString FirstLawCaption(TFirstLawQuantity q);

// With exactly two ticked quantities: the other three, in the order of the
// panel's table, each with its formula, the numbers substituted and its
// piece of the answer ("e = 0.5; Q = 1.5; q = 0.5."), numbers written with
// six significant digits.  Otherwise only the
// panel's hint in Messages.  A zero denominator refuses the quantity, and
// every quantity computed from it.  Given values that no ellipse has give
// the message of FirstLawInputFault and InputFault, and nothing is solved.
TKeplerSolution SolveFirstLaw(const TFirstLawInput& in);
