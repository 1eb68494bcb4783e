#include "core/bodies.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct TBodyEntry {
  std::string_view name;
  std::string_view lower;
  int planet;        // number for the theories
  int lookupPlanet;  // number given by the name lookup
};

constexpr std::array<TBodyEntry, kNamedBodyCount> kBodies{{
    {"Солнце", "солнце", 0, 0},
    {"Луна", "луна", 0, 3},
    {"Меркурий", "меркурий", 1, 1},
    {"Венера", "венера", 2, 2},
    {"Земля", "земля", 3, 3},
    {"Марс", "марс", 4, 4},
    {"Юпитер", "юпитер", 5, 5},
    {"Сатурн", "сатурн", 6, 6},
    {"Уран", "уран", 7, 7},
    {"Нептун", "нептун", 8, 8},
    {"Плутон", "плутон", 9, 9},
    {"Гражданские сумерки", "гражданские сумерки", 0, 0},
    {"Навигационные сумерки", "навигационные сумерки", 0, 0},
    {"Астрономические сумерки", "астрономические сумерки", 0, 0},
}};

constexpr std::array<TBody, kNamedBodyCount> kListOrder{
    obSun,     obCivilTwilight, obNauticalTwilight, obAstroTwilight, obMoon,    obMercury, obVenus,
    obEarth,   obMars,          obJupiter,          obSaturn,        obUranus,  obNeptune, obPluto,
};

bool IsTwilight(TBody b) { return b == obCivilTwilight || b == obNauticalTwilight || b == obAstroTwilight; }

}  // namespace

std::string BodyName(TBody b) {
  return b < kNamedBodyCount ? std::string(kBodies[b].name) : std::string();
}

int PlanetNumber(TBody b) { return b < kNamedBodyCount ? kBodies[b].planet : 0; }

std::string LowerCaseRu(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && i + 1 < s.size()) {
      // U+0400..U+043F are D0 80..D0 BF.
      const auto d = static_cast<unsigned char>(s[i + 1]);
      ++i;
      if (d >= 0x90 && d <= 0x9F) {  // А..П -> а..п (D0 B0..D0 BF)
        out += static_cast<char>(0xD0);
        out += static_cast<char>(d + 0x20);
      } else if (d >= 0xA0 && d <= 0xAF) {  // Р..Я -> р..я (D1 80..D1 8F)
        out += static_cast<char>(0xD1);
        out += static_cast<char>(d - 0x20);
      } else if (d == 0x81) {  // Ё -> ё (D1 91)
        out += static_cast<char>(0xD1);
        out += static_cast<char>(0x91);
      } else {
        out += static_cast<char>(c);
        out += static_cast<char>(d);
      }
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool BodyFromName(const std::string& s, TBody& b, int& planet) {
  const std::string lower = LowerCaseRu(s);
  for (int i = 0; i < kNamedBodyCount; ++i) {
    if (lower == kBodies[i].lower) {
      b = static_cast<TBody>(i);
      planet = kBodies[i].lookupPlanet;
      return true;
    }
  }
  return false;
}

void FillBodyNames(std::vector<std::string>& list, const std::string& first, const std::vector<std::string>& excluded,
                   bool withTwilights) {
  list.clear();
  if (!first.empty()) list.push_back(first);
  for (TBody b : kListOrder) {
    if (!withTwilights && IsTwilight(b)) continue;
    const std::string name(kBodies[b].name);
    if (std::find(excluded.begin(), excluded.end(), name) == excluded.end()) list.push_back(name);
  }
}
