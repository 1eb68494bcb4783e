// The generalised third law (the third law's problem panel):
//   T₁² (M₁ + m₁) / (T₂² (M₂ + m₂)) = a₁³ / a₂³
// for two bodies m₁, m₂ going round M₁, M₂ with periods T₁, T₂ at
// distances a₁, a₂, in any consistent units (years and au for the forms
// with the Earth option and the single-value forms).
#pragma once

#include <array>

#include "kepler_solution.h"

enum TThirdLawQuantity { tlM1, tlm1, tlM2, tlm2, tlT1, tlT2, tla1, tla2, tlCount };

struct TThirdLawInput {
  std::array<bool, tlCount> Ticked{};
  std::array<double, tlCount> Value{};
  // "Совпадает с массой Солнца": M₂ is M₁.
  bool SameAsSun = false;
  // "Совпадает с массой планеты": M₂ is m₁.
  bool SameAsPlanet = false;
  // "Принять T₁ = 1 год; a₁ = 1 а. е."
  bool Earth = false;
  // Entries the number reader refused: they and what follows from them
  // have no value.
  std::array<bool, tlCount> Unread{};
};

// The message for a ticked value outside its range (masses not negative,
// periods and distances above 0), or empty.
QString ThirdLawInputFault(const TThirdLawInput& in);

// Symbol ("M₁", "T₂", …) and check-box caption of a quantity.
QString ThirdLawSymbol(TThirdLawQuantity q);
QString ThirdLawCaption(TThirdLawQuantity q);

// The first applicable case of the panel: the relation solved for the one
// unticked quantity (masses left unticked are neglected), the relation
// without masses, the Earth forms T = √(a³) and a = ∛(T²); otherwise the
// hint.  Found holds each answer by its symbol ("T" and "a" for the
// single-value forms); with M₂ = m₁ the second answer (m₁ neglected beside
// M₁) is found under the symbol with "'" appended.
// A ticked value outside its range gives the message and InputFault; a
// found mass below 0, or a found period or distance not above 0, is refused.
TKeplerSolution SolveThirdLaw(const TThirdLawInput& in);
