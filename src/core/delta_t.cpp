#include "core/delta_t.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/astro_constants.h"
#include "core/calendar.h"

namespace {

struct TDeltaTState {
  std::vector<std::string> lines;
  int degree = 2;
  bool parsed = false;
  std::vector<TDeltaT> rows;
  TPolinom polinom{TArrayReal{}, TArrayReal{}};
};

TDeltaTState& State() {
  static TDeltaTState state;
  return state;
}

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Byte offset of the code point with the given index (0-based), or the
// string's length when there are fewer code points.
size_t CodePointOffset(std::string_view s, size_t index) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (count == index) return i;
      ++count;
    }
  }
  return s.size();
}

// Characters first..last (1-based, inclusive) of a UTF-8 line.
std::string_view Columns(std::string_view line, size_t first, size_t last) {
  const size_t from = CodePointOffset(line, first - 1);
  const size_t to = CodePointOffset(line, last);
  return line.substr(from, to - from);
}

void EnsureParsed() {
  TDeltaTState& s = State();
  if (s.parsed) return;
  s.rows.clear();
  s.rows.reserve(s.lines.size());
  for (const std::string& line : s.lines) {
    // A blank line (typically a trailing one left by a text editor) is no
    // row: a row (0, 0) would break the ascending order and the fit.
    if (IsBlank(line)) continue;
    s.rows.push_back(ParseDeltaTLine(line));
  }
  TArrayReal years, secs;
  years.reserve(s.rows.size());
  secs.reserve(s.rows.size());
  for (const TDeltaT& r : s.rows) {
    years.push_back(r.Year);
    secs.push_back(r.Sec);
  }
  s.polinom = TPolinom(std::move(years), std::move(secs));
  s.parsed = true;
}

}  // namespace

void SetDeltaTLines(std::vector<std::string> lines) {
  State().lines = std::move(lines);
  MarkDeltaTStale();
}

const std::vector<std::string>& DeltaTTableLines() { return State().lines; }

void MarkDeltaTStale() { State().parsed = false; }

void SetDeltaTPolinomDegree(int degree) { State().degree = std::clamp(degree, 0, 255); }

int DeltaTPolinomDegree() { return State().degree; }

const std::vector<TDeltaT>& DeltaTTable() {
  EnsureParsed();
  return State().rows;
}

TPolinom& DeltaTPolinom() {
  EnsureParsed();
  return State().polinom;
}

double ReadTableNumber(std::string_view text) {
  // Keep the characters of a number; the first "e"/"E" after something else
  // starts an exponent, which keeps only digits and "-".
  std::string mantissa, exponent;
  bool inExponent = false;
  for (char c : text) {
    if (!inExponent && (c == 'e' || c == 'E') && !mantissa.empty()) {
      inExponent = true;
    } else if (c >= '0' && c <= '9') {
      (inExponent ? exponent : mantissa) += c;
    } else if (c == '-') {
      (inExponent ? exponent : mantissa) += c;
    } else if (!inExponent && (c == '.' || c == ',')) {
      mantissa += '.';
    }
  }
  std::string number = mantissa;
  if (inExponent) number += "e" + exponent;
  if (number.empty()) return 0.0;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return 0.0;
  return value;
}

TDeltaT ParseDeltaTLine(std::string_view line) {
  return TDeltaT{ReadTableNumber(Columns(line, 1, 6)), ReadTableNumber(Columns(line, 8, 15))};
}

double DeltaTForYear(double year) {
  TDeltaTState& s = State();
  if (s.lines.empty()) {
    if (s.polinom.Count() != 0 || !s.rows.empty()) {
      s.rows.clear();
      s.polinom = TPolinom(TArrayReal{}, TArrayReal{});
    }
    s.parsed = true;
    return 0.0;
  }
  EnsureParsed();
  const std::vector<TDeltaT>& t = s.rows;
  const size_t n = t.size();
  if (n == 0) return 0.0;

  for (size_t i = 0; i + 1 < n; ++i) {
    if (t[i].Year <= year && year <= t[i + 1].Year) {
      if (t[i + 1].Year != t[i].Year) {
        return t[i].Sec + (year - t[i].Year) * (t[i + 1].Sec - t[i].Sec) / (t[i + 1].Year - t[i].Year);
      }
      break;
    }
  }

  // Outside the table: the fitted polynomial, shifted to pass exactly through
  // the first (before) or last (after) row, so that the curve is continuous.
  TPolinom& p = s.polinom;
  const int d = s.degree;
  double result = 0.0;
  if (year <= t[0].Year) result = p.F(d, year) - (p.F(d, t[0].Year) - t[0].Sec);
  if (year >= t[n - 1].Year) result = p.F(d, year) - (p.F(d, t[n - 1].Year) - t[n - 1].Sec);
  return result;
}

double DeltaTAt(double jd) {
  if (!std::isfinite(jd)) return 0.0;
  const TCalendarTime c = CalendarFromMjd(jd - kJdMinusMjd);
  if (c.Year < 1 || c.Year > 9999) return 0.0;
  // Day counts by the program's own calendar, so that the year 1582 with its
  // ten dropped days still runs from 0 to 1.
  const double start = MjdFromCalendar(c.Year, 1, 1, 0, 0, 0.0);
  const double next = MjdFromCalendar(c.Year + 1, 1, 1, 0, 0, 0.0);
  const double day = MjdFromCalendar(c.Year, c.Month, c.Day, 0, 0, 0.0);
  return DeltaTForYear(c.Year + (day - start) / (next - start));
}
