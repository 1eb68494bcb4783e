// "Звездные величины": apparent and absolute magnitude, distance or
// parallax (M = m + 5 - 5 lg D, D in parsecs), and luminosity in units of
// the Sun's against the absolute magnitude (L = 10^(0.4 (5 - M))).
#pragma once

#include <QString>

#include <optional>

// 10^0.4, "2,512" of the formulas.
double MagnitudeStep();

inline constexpr double kLightYearsPerParsec = 3.2593073903516435992;
inline constexpr double kAuPerParsec = 206264.80624709635515;
inline constexpr double kKmPerParsec = 30856775670528.308414;
inline constexpr double kKmPerAu = 149597870;

enum TMagnitudeChoice { mcAbsolute = 0, mcApparent = 1, mcDistance = 2 };
enum TDistanceUnit { duParsec = 0, duLightYear = 1, duAu = 2, duKm = 3 };
enum TLuminosityChoice { lcLuminosity = 0, lcAbsolute = 1 };

// Size of a parsec in the unit.
double UnitsPerParsec(TDistanceUnit unit);

struct TMagnitudeResult {
  bool Ok = false;
  QString Error;
  bool InputFault = false;  // Error refuses an input, else the result
  double Value = 0;
};

// The first formula of the window.  first, second: the two inputs in the
// window's order (M: m and D or p; m: M and D or p; D: m and M; p: M and m);
// a distance is in `unit`, a parallax in arcseconds.  The result is in
// `unit` for the distance.  A distance or parallax that is not positive has
// no logarithm: a message instead of a number.  A distance, parallax or
// luminosity found is positive and finite, or the message instead.
TMagnitudeResult SolveMagnitude(TMagnitudeChoice choice, bool parallax, TDistanceUnit unit, double first,
                                double second);

// The luminosity formula: L of the absolute magnitude, or M of L (L > 0).
TMagnitudeResult SolveLuminosity(TLuminosityChoice choice, double value);

// Distance (pc) from a parallax (arcseconds) and back: 1/x; none for 0.
std::optional<double> ReciprocalParsec(double x);

// The formula captions of the window.
QString MagnitudeFormula(TMagnitudeChoice choice, bool parallax);
QString LuminosityFormula(TLuminosityChoice choice);

// The reference text under the formulas.
QString MagnitudeReferenceText();
