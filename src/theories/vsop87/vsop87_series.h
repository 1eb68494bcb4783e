// The terms of VSOP87 series in evaluation form, the file parser that fills
// them and the one summation both modes use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Consecutive terms of one coordinate and power of time.
struct TVsop87Group {
  std::uint8_t Coordinate = 1;  // 1..6
  std::uint8_t Power = 0;       // 0..9
  std::uint32_t First = 0;
  std::uint32_t Count = 0;
};

// Terms of one body in one version, struct-of-arrays: A (au or rad), B (rad),
// C (rad per thousand Julian years) and A*C, kept for the velocity.
struct TVsop87Series {
  std::vector<TVsop87Group> Groups;
  std::vector<double> A, B, C, AC;
  double MaxAbsB = 0, MaxAbsC = 0;

  void Add(int coordinate, int power, double a, double b, double c);
  void Clear();
  std::size_t Terms() const { return A.size(); }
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

bool AccumulateVsop87(const TVsop87Series& series, double t, bool withRates, double S[10]);

#include "theories/vsop87/vsop87_parse.inl"
