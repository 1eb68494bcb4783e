// "Высота светила в кульминации": the altitude h of an object at its upper or
// lower culmination, the observer's latitude phi and the object's
// declination delta; any one from the other two (degrees).
#pragma once

#include <QString>
#include <vector>

enum TCulminationKind { ckUpper = 0, ckLower = 1 };
enum TCulminationTarget { ctAltitude = 0, ctLatitude = 1, ctDeclination = 2 };

// One token of a formula line: a symbol ('h', 'j' for phi, 'd' for delta)
// with the solution's subscript, then the rest of the token; drawn at X, or
// at XSub when the line carries subscripts.
struct TFormulaToken {
  char Symbol = 'h';
  QString Rest;
  int X = 0, XSub = 0;
};

struct TCulminationSolution {
  double Value = 0;     // degrees
  bool Valid = false;   // |Value| <= 90
  std::vector<TFormulaToken> Formula;
  // The diagram of this solution: latitude, declination, altitude (degrees)
  // and the horizon direction the altitude is measured from (0 N, 180 S,
  // -180 S below).
  double Phi = 0, Delta = 0, H = 0;
  int Horizon = 0;
};

struct TCulminationResult {
  double First = 0, Second = 0;          // the inputs after clamping to -90 .. 90
  int FirstClamp = 0, SecondClamp = 0;   // +1 clamped to 90, -1 to -90, 0 not clamped
  std::vector<TCulminationSolution> Solutions;  // one for h, two for phi and delta
  bool Subscripts = false;               // both solutions valid
  bool AnyValid = false;
};

// first, second: the window's two inputs (phi and delta for h, h and delta
// for phi, h and phi for delta).  Two solutions closer than 1e-10 count as
// one (the second becomes invalid).
TCulminationResult SolveCulmination(TCulminationKind kind, TCulminationTarget target, double first, double second);

// The symbol of a quantity ('h', 'j', 'd') and its plain name ("h", "φ", "δ").
char CulminationSymbol(TCulminationTarget target);
QString SymbolName(char symbol);

// The names of the two inputs of a target, as symbols.
char CulminationInputSymbol(TCulminationTarget target, int input);

// A formula line in plain text ("h = 90° — φ + δ") and its value line
// ("h = 70°"); subscripts as "₁", "₂".
QString FormulaLineText(const TCulminationSolution& s, int index, bool subscripts);
QString SolutionValueText(char symbol, const TCulminationSolution& s, int index, bool subscripts);

// The text of the whole result: formula and value lines, or the four lines
// of "Упс!" when no solution is valid.
QString CulminationText(TCulminationTarget target, const TCulminationResult& r);
