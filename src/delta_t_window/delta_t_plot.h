// The ΔT graph's arithmetic: reading the table, the least-squares polynomial
// and its formula, and where the picture puts years and seconds.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The rows of the ΔT table that read as numbers.  A line holds the year in
// characters 1–6 and ΔT in seconds in characters 8–15 ("," or "." for the
// fraction).  Blank lines are skipped; any other line whose two fields do not
// both read as numbers is counted as bad (and its first number kept in
// firstBadLine, 1-based) instead of being taken as 0.
struct TDeltaTRows {
  std::vector<double> years;
  std::vector<double> seconds;
  int badLines = 0;
  int firstBadLine = 0;
};
TDeltaTRows ReadDeltaTRows(const QStringList& lines);

// The least-squares polynomial of a degree through (x, y): the coefficients
// of 1, x, x², … (constant first) in the plain powers of x, as the formula
// shows them.  Computed on x centred and scaled to [−1, 1] by Householder QR,
// so that the fit keeps its accuracy for years near 2000 at degree 6.  The
// degree is lowered to (points − 1) when there are too few points; no points
// give no coefficients.
std::vector<double> FitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int degree);
// The value of such a polynomial at x (0 with no coefficients).
double PolynomialAt(const std::vector<double>& coef, double x);

// "y = c0 + c1·x + c2·x2 …" with the magnitudes in the general floating
// format, "– " before a negative constant and " – " between terms before a
// negative coefficient; "y = 0" with no coefficients.
QString PolynomialFormula(const std::vector<double>& coef);

// The formula broken into lines no wider than `width` (as `textWidth`
// measures them), only before a term's sign (" + ", " – "), so that every
// term stays whole; a term wider than the width has a line of its own.
QStringList FormulaLines(const QString& formula, int width, const std::function<int(const QString&)>& textWidth);

// Where the picture puts things: the year 2000 at column X0, ΔT = 0 at row Y0,
// Sx pixels per 100 years, Sy pixels per 20 s.  Year1 and Year2 are the first
// and last table years.
struct TDeltaTView {
  double X0 = 0, Y0 = 0, Sx = 1, Sy = 1;
  double Year1 = 0, Year2 = 0;
  bool fitted = false;  // nothing is drawn before the first fit

  double XOfYear(double year) const { return X0 + (year - 2000.0) * Sx / 100.0; }
  double YOfSeconds(double v) const { return Y0 - v * Sy / 20.0; }
  double YearOfX(double x) const { return (x - X0) / Sx * 100.0 + 2000.0; }
};

// Fits the view to a picture of width w and height h: the table's years span
// the middle half of the width, its values (with 0) the middle half of the
// height.  An empty table leaves the view as it was and gives false.
bool FitDeltaTView(const TDeltaTRows& rows, int w, int h, TDeltaTView& view);

// The limits of the wheel zoom: pixels per 100 years and per 20 s.
inline constexpr double kMinScale = 0.01;
inline constexpr double kMaxScale = 100000.0;
// Multiplies both scales by factor (1.2 away from the user, 0.8 towards),
// each kept within the limits.
void ZoomDeltaTView(TDeltaTView& view, double factor);
// Moves the origin, kept within ±1e7 pixels so that no coordinate overflows.
void MoveDeltaTView(TDeltaTView& view, double x0, double y0);

// The ticks of one axis over a visible pixel range: units are counted from
// the axis origin at `origin` with `pixelsPerUnit` pixels each.  Every
// `tickStep`-th unit gets a tick and every `labelStep`-th a label, both steps
// from 1, 2, 5, 10, 20, 50 … chosen so that ticks are at least minTickGap and
// labels at least minLabelGap pixels apart; at most maxTicks ticks.
struct TAxisTicks {
  long long first = 0, last = 0;  // unit numbers of the first and last tick
  long long tickStep = 1, labelStep = 1;
};
TAxisTicks AxisTicks(double origin, double pixelsPerUnit, double from, double to, double minTickGap,
                     double minLabelGap, int maxTicks);
// The smallest of 1, 2, 5, 10, 20, 50 … whose multiple of pixelsPerUnit is at
// least minGap pixels.
long long NiceStep(double pixelsPerUnit, double minGap);
