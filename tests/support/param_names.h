// Readable names for the cases of a parameterised test, so that ctest lists
// the same name in every build and run (gtest's default prints the bytes of
// the parameter, addresses included).
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace nocturnia_test {

// "03_minus1dot5": the case's position, then its text with letters and digits
// kept and the rest spelled, in the characters a test name may hold.
inline std::string CaseName(std::size_t index, std::string_view text) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02zu_", index);
  std::string name = prefix;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    else if (c == '-') name += "minus";
    else if (c == '+') name += "plus";
    else if (c == '.') name += "dot";
    else if (c == ',') name += "comma";
    else if (c == ' ') name += "_";
    else name += "x";
  }
  if (text.empty()) name += "empty";
  return name;
}

// "JD2451545_5": a Julian day to one decimal.
inline std::string JulianDayName(double jd) {
  const long long tenths = std::llround(jd * 10);
  return "JD" + std::to_string(tenths / 10) + "_" + std::to_string(std::llabs(tenths % 10));
}

}  // namespace nocturnia_test
