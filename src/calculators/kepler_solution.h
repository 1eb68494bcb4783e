// The common shape of the Kepler problem solutions: quantities that are
// either computed or refused in words, and the written solution lines.
//
// A refused quantity never yields a number: every quantity computed from it
// is refused too and carries the first refusal's text, so no answer is
// printed from a refused input.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

inline const QString kRefusalDivision = QStringLiteral("нет, т.к. деление на 0 невозможно");
inline const QString kRefusalNegativeRoot = QStringLiteral("нет, т.к. корень отрицательного числа");
inline const QString kRefusalCtgZero = QStringLiteral("нет, т.к. ctg(0°) не существует");
// An entry the number reader refused: the quantity and all that follow
// from it have no value.
inline const QString kRefusalUnread = QStringLiteral("нет, т.к. исходное число не прочитано");
// A result beyond the computer's numbers (infinite or no number).
inline const QString kRefusalTooLarge = QStringLiteral("нет, т.к. число слишком велико");
// "нет, т.к. cos(E) > 1" with the angle's symbol in the gap.
QString RefusalCosAbove1(const QString& angle);
QString RefusalSinAbove1(const QString& angle);

// A computed value, or the refusal that stands in its place.
struct TKeplerQty {
  double Value = 0;
  QString Refusal;  // empty: the value is valid
  bool Ok() const { return Refusal.isEmpty(); }
};

inline TKeplerQty Qty(double v) { return TKeplerQty{v, {}}; }
inline TKeplerQty Refused(const QString& why) { return TKeplerQty{0, why}; }

// Arithmetic that carries refusals: the first refused operand wins.  A
// result that is not finite is refused with kRefusalTooLarge.
TKeplerQty operator+(const TKeplerQty& a, const TKeplerQty& b);
TKeplerQty operator-(const TKeplerQty& a, const TKeplerQty& b);
TKeplerQty operator*(const TKeplerQty& a, const TKeplerQty& b);
TKeplerQty operator-(const TKeplerQty& a);
// Refused with kRefusalDivision when the denominator is exactly zero.
TKeplerQty operator/(const TKeplerQty& a, const TKeplerQty& b);
// Refused with kRefusalNegativeRoot below zero.
TKeplerQty Sqrt(const TKeplerQty& a);
// Cube root keeping the sign of its argument.
TKeplerQty Cbrt(const TKeplerQty& a);
TKeplerQty Sqr(const TKeplerQty& a);
TKeplerQty Cube(const TKeplerQty& a);
// Inverse cosine / sine in radians, refused when |x| > 1 (angle: symbol
// written into the refusal).
TKeplerQty Acos(const TKeplerQty& x, const QString& angle);
TKeplerQty Asin(const TKeplerQty& x, const QString& angle);

// Value text in the general floating format, or the refusal.
QString QtyText(const TKeplerQty& q);
// Angle (radians) written in degrees with "°", or the refusal.
QString AngleText(const TKeplerQty& q);

// One derived quantity as written: heading (the quantity's caption and ":"),
// the formula, and the line with the numbers substituted and the result (or
// the refusal).  A quantity with two candidate values also has the second
// value's line; SecondUsed tells which one the later steps use.
struct TSolutionLine {
  QString Heading;
  QString Formula;
  QString Result;
  QString Second;
  bool SecondUsed = false;
};

struct TKeplerSolution {
  // Hints shown instead of a solution (no or too many givens).
  QStringList Messages;
  std::vector<TSolutionLine> Lines;
  // The answer line(s).
  QStringList Answer;
  // Every found quantity by its symbol (angles in radians), the one used by
  // later steps where two roots were written.
  std::map<QString, TKeplerQty> Found;
  // Set when the given combination asks for a form this solver does not
  // build; Messages then says so.
  bool Unsupported = false;
  // Set when a given value lies outside its physical range (a negative
  // distance, an eccentricity of 1 or more, ...): Messages says which, and
  // nothing is solved.
  bool InputFault = false;
};

// The solution as plain text lines: messages, then for each line its
// heading, formula and result (the used root marked "(*)" when there are
// two), then "Ответ:" and the answer lines.
QStringList SolutionText(const TKeplerSolution& s);
