/*
 * Formats doubles through std::to_chars, which ignores the locale, so the decimal separator is a
 * point on every system.
 */
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace {

// Large enough for "%.100f" of the largest double (309 digits before the point).
constexpr std::size_t kBuffer = 512;

std::string ToChars(double x, std::chars_format format, int precision) {
  std::array<char, kBuffer> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, format, precision);
  if (ec != std::errc()) return std::string();
  return std::string(buf.data(), end);
}

// The upper limit keeps fixed text within kBuffer: sign, 309 digits, point and 100 decimals make
// 411 characters.
int Clamp(int v) { return std::clamp(v, 0, 100); }

}  // namespace

std::string FixedPointText(double x, int decimals) { return ToChars(x, std::chars_format::fixed, Clamp(decimals)); }

std::string ExponentPointText(double x, int decimals) {
  std::string s = ToChars(x, std::chars_format::scientific, Clamp(decimals));
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string GeneralPointText(double x, int precision) {
  // The precision counts significant digits here: 1234.5 with 2 gives 1.2e+03.
  return ToChars(x, std::chars_format::general, std::max(Clamp(precision), 1));
}

std::string PadLeftText(std::string s, std::size_t width) {
  // The test keeps the unsigned difference from wrapping; longer text comes back uncut.
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}
