/*
 * Cuts numbers out of fixed columns of a text line and converts them. The positional readers take
 * a slice from FieldAt and hand it to ParseFileReal or ParseFileInteger, which trim it and try a
 * strict std::from_chars first. Only text that fails there is checked by AllNumberChars, cleaned
 * by KeepChars and converted again. A field that still fails goes to ReportBadNumber, which shares
 * the global ErrorText with the rest of the program, and the caller gets 0.
 */
#include "theories/coefficient_files/field_readers.h"

#include <charconv>
#include <cstring>
#include <system_error>

#include "theories/theory_errors.h"

namespace {

// The carriage return counts as blank, so a field that reaches the end of a CRLF line still trims
// down to its digits.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

void ReportBadNumber(std::string_view text, const char* what) {
  // A pending error means the user chose to quit: the first message stands.
  if (!ErrorText.empty()) return;
  ErrorText.assign(text);
  ErrorText += what;
  AskQuitOnError();
}

const char* const kNotReal = " - не вещественное число.";
const char* const kNotInteger = " - не целое число.";

// Every character a number field may hold; anything else makes the field
// garbage rather than a number with stray marks to be cleaned off.
bool AllNumberChars(std::string_view text, bool real) {
  for (char ch : text) {
    if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || IsBlank(ch)) continue;
    // An integer field takes none of these: "12.0" read as an integer is reported and gives 0, not
    // 12.
    if (real && (ch == '.' || ch == ',' || ch == 'e' || ch == 'E')) continue;
    return false;
  }
  return true;
}

}  // namespace

char CharAt(std::string_view line, int position) {
  // Clamped before the subtraction, since a negative index would wrap to a huge std::size_t in the
  // cast.
  if (position < 1) position = 1;
  const auto index = static_cast<std::size_t>(position - 1);
  return index < line.size() ? line[index] : '\0';
}

std::string_view FieldAt(std::string_view line, int position, int width) {
  if (position < 1) position = 1;
  if (width <= 0) return {};
  const auto index = static_cast<std::size_t>(position - 1);
  // substr throws when the start lies beyond the end, so a short line is answered here with an
  // empty field, which the parsers read as 0.
  if (index >= line.size()) return {};
  return line.substr(index, static_cast<std::size_t>(width));
}

int DigitAt(std::string_view line, int position) {
  return static_cast<int>(ParseFileInteger(FieldAt(line, position, 1)));
}

std::int64_t IntegerAt(std::string_view line, int position, int width) {
  return ParseFileInteger(FieldAt(line, position, width));
}

double RealAt(std::string_view line, int position, int width) {
  return ParseFileReal(FieldAt(line, position, width));
}

// The steps build on each other: filtering turns "," into ".", so the later steps look for one
// separator only. "1-2" becomes "12" and "3.4.5" becomes "3.45".
std::string KeepChars(std::string_view text, std::string_view allowed) {
  const char sep = '.';
  std::string s;
  s.reserve(text.size());
  for (char ch : text) {
    if (allowed.find(ch) != std::string_view::npos) s += (ch == ',' ? sep : ch);
  }
  // A minus sign counts only in front.
  for (std::size_t i = s.size(); i-- > 1;) {
    // Walking backwards keeps the indices still to be visited valid after an erase; the loop ends
    // at index 1, so a sign at index 0 survives.
    if (s[i] == '-') s.erase(i, 1);
  }
  const auto first = s.find(sep);
  if (first != std::string::npos) {
    for (std::size_t i = s.size(); i-- > first + 1;) {
      if (s[i] == sep) s.erase(i, 1);
    }
    if (s.size() >= 2 && s[0] == '-' && s[1] == sep) {
      s.erase(1, 1);
    } else if (!s.empty() && s[0] == sep) {
      s.erase(0, 1);
    }
    if (!s.empty() && s.back() == sep) s.pop_back();
  }
  // assign(1, '0') rather than = "0": GCC 12 at -O3 takes the literal's
  // copy for an overlapping one (a false -Wrestrict).
  if (s.empty() || s == "-") s.assign(1, '0');
  return s;
}

double ParseFileReal(std::string_view text) {
  const std::string_view t = Trimmed(text);
  if (t.empty()) return 0.0;
  // Fast path: a well-formed number, copied without blanks and "+" and with
  // "," read as ".", converted in place.
  char buf[64];
  std::size_t n = 0;
  // Shorter than buf, so n cannot run past it; longer text takes the cleaning path below.
  if (t.size() < sizeof buf) {
    for (char ch : t) {
      if (ch == '+' || IsBlank(ch)) continue;
      buf[n++] = (ch == ',') ? '.' : ch;
    }
    double value = 0.0;
    const auto r = std::from_chars(buf, buf + n, value, std::chars_format::general);
    // Both tests are needed: "1-2" converts to 1 without an error but stops at the "-", and must
    // go on to the cleaning.
    if (r.ec == std::errc() && r.ptr == buf + n) return value;
  }
  if (!AllNumberChars(t, true)) {
    ReportBadNumber(t, kNotReal);
    return 0.0;
  }
  // Marks out of place ("1-2", "3.4.5", a bare exponent) are cleaned off.
  std::size_t epos = t.find('e', 1);
  if (epos == std::string_view::npos) epos = t.find('E', 1);
  std::string cleaned;
  if (epos != std::string_view::npos) {
    // Mantissa and exponent are cleaned apart so that each keeps its own leading minus: "1-2e-3"
    // becomes "12E-3". An empty exponent becomes "0", so "12e" reads as 12.
    cleaned = KeepChars(t.substr(0, epos), "0123456789-.,");
    cleaned.push_back('E');
    cleaned.append(KeepChars(t.substr(epos + 1), "0123456789-"));
  } else {
    cleaned = KeepChars(t, "0123456789-.,");
  }
  double value = 0.0;
  const auto r = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value,
                                 std::chars_format::general);
  // Cleaned text can still fail by its size: "1e999" is out of range for a double and is reported.
  if (r.ec != std::errc() || r.ptr != cleaned.data() + cleaned.size()) {
    ReportBadNumber(cleaned, kNotReal);
    return 0.0;
  }
  return value;
}

std::int64_t ParseFileInteger(std::string_view text) {
  const std::string_view t = Trimmed(text);
  if (t.empty()) return 0;
  // std::from_chars accepts no leading "+", so such text goes straight to the cleaning, which
  // drops the sign.
  if (t.front() != '+') {
    std::int64_t value = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return value;
  }
  if (!AllNumberChars(t, false)) {
    ReportBadNumber(t, kNotInteger);
    return 0;
  }
  const std::string cleaned = KeepChars(t, "0123456789-");
  std::int64_t value = 0;
  const auto r = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  // Twenty nines pass the character check but overflow 64 bits, so they are reported and give 0.
  if (r.ec != std::errc() || r.ptr != cleaned.data() + cleaned.size()) {
    ReportBadNumber(cleaned, kNotInteger);
    return 0;
  }
  return value;
}
