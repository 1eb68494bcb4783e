// The terms of VSOP87 series in evaluation form, the file parser that fills
// them and the one summation both modes use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Consecutive terms of one coordinate and power of time.  The terms whose
// phase is always 0 (B = C = 0: A cos 0 = A) are not in the arrays: their
// amplitudes are added up in file order in Constant, which the group's sum
// starts from.  A long series of small terms beside one large constant (the
// mean motion in the longitude's T^1 series) is thus rounded once, the same
// way at every level of the kernels.
struct TVsop87Group {
  std::uint8_t Coordinate = 1;  // 1..6
  std::uint8_t Power = 0;       // 0..9
  std::uint32_t First = 0;
  std::uint32_t Count = 0;          // terms in the arrays
  std::uint32_t ConstantTerms = 0;  // terms in Constant
  double Constant = 0;
};

// Terms of one body in one version, struct-of-arrays: A (au or rad), B (rad),
// C (rad per thousand Julian years) and A*C, kept for the velocity.
struct TVsop87Series {
  std::vector<TVsop87Group> Groups;
  std::vector<double> A, B, C, AC;
  double MaxAbsB = 0, MaxAbsC = 0;

  void Add(int coordinate, int power, double a, double b, double c);
  void Clear();
  // Terms of the files, the constant ones included.
  std::size_t Terms() const;
  std::size_t Bytes() const;
};

// One term line as the file gives it.
struct TVsop87Term {
  int Version, Body, Coordinate, Power;
  double A, B, C;
};

// Reads the series of a file held in `text`.  For every term, `sink(term,
// headerCoordinate, headerPower)` is called; it returns false to stop.  Stops when ErrorText is set by a
// field reader (the user chose to quit).  A header whose count runs past the
// end of the text, or a text without any header, is reported against `path`.
// Returns false if reading stopped on an error.
template <class Sink>
bool ParseVsop87Text(std::string_view text, const std::string& path, Sink&& sink);

// Adds the sums of a series into S[1..9] (S[1..6] used; the rates of
// coordinate i go to S[i+3]) at t thousands of Julian years from J2000.
// Rates are formed only if `withRates`.  A group whose sum is not finite is
// reported ("procedure Abc") and skipped.  Returns false if the user chose
// to quit.
// Reports a term whose coordinate index is out of range, or a failed sum.
void ReportVsop87Term(int coordinate, int power);

// The values are added up exactly, as unevaluated sums S[i] + low[i] (the
// products by powers of t and the additions with their rounding errors kept
// in low): a longitude of hundreds of radians, reduced to one turn
// afterwards, keeps the precision of the reduced angle.
bool AccumulateVsop87(const TVsop87Series& series, double t, bool withRates, double S[10], double low[10]);

#include "theories/vsop87/vsop87_parse.inl"
