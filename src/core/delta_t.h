// Delta T = ET - UT from the program's table "DeltaT.dat": linear
// interpolation inside the table, a least-squares polynomial shifted onto the
// first or last row outside it.
//
// Program-wide state (the only one in this library): the raw table lines, the
// polynomial degree, and the parsed rows with their polynomial.  It all lives
// in delta_t.cpp and is reached only through the functions below.  The rows
// are parsed lazily on the first use after the lines were set or marked
// stale.  Not synchronised: the program uses it from the user-interface
// thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/polinom.h"

// One table row.
struct TDeltaT {
  double Year = 0.0;  // decimal year
  double Sec = 0.0;   // Delta T, seconds
};

// Replaces the table lines (UTF-8, one row per line, fixed columns: year in
// characters 1-6, separator in 7, seconds in 8-15) and marks the parsed
// table stale.
void SetDeltaTLines(std::vector<std::string> lines);
// The table lines as last set.
const std::vector<std::string>& DeltaTTableLines();
// Makes the next use parse the lines again (after the file was reloaded).
void MarkDeltaTStale();

// Degree of the polynomial used outside the table (setting "Polinom",
// default 2; clamped to 0..255 like the byte it is stored in).
void SetDeltaTPolinomDegree(int degree);
int DeltaTPolinomDegree();

// The parsed rows (parsing now if stale).  Blank lines give no row.
const std::vector<TDeltaT>& DeltaTTable();
// The polynomial fitted to the parsed rows (parsing now if stale).
TPolinom& DeltaTPolinom();

// One table line read by its fixed columns; a field that does not read as a
// number (or is missing) gives 0.
TDeltaT ParseDeltaTLine(std::string_view line);

// Lenient decimal reader for table fields: blanks and other stray characters
// are ignored, "," or "." separates the fraction, an exponent "e"/"E" is
// allowed.  Returns 0 for an empty or unreadable text.
double ReadTableNumber(std::string_view text);

// Delta T in seconds for a decimal year (0 for an empty table).
double DeltaTForYear(double year);

// Delta T in seconds for a Julian day: the calendar date of jd (time of day
// dropped) as a decimal year.  0 for years outside 1..9999.
double DeltaTAt(double jd);

// The Delta T a computation runs on: the table's value at each moment, or
// the one number the user fixed.
struct TDeltaTChoice {
  bool Automatic = true;
  double FixedSeconds = 0.0;  // seconds, used when not Automatic
  // Delta T in seconds at jd (UT).
  double At(double jd) const { return Automatic ? DeltaTAt(jd) : FixedSeconds; }
};
