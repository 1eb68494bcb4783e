// The fixed list of solar-system bodies and twilight pseudo-objects, their
// Russian names and the planet numbers the theories use for them.
#pragma once

#include <string>
#include <vector>

// The order is fixed: reports, lists and the sky map's markers follow it.
enum TBody : unsigned char {
  obSun = 0,
  obMoon = 1,
  obMercury = 2,
  obVenus = 3,
  obEarth = 4,
  obMars = 5,
  obJupiter = 6,
  obSaturn = 7,
  obUranus = 8,
  obNeptune = 9,
  obPluto = 10,
  obCivilTwilight = 11,
  obNauticalTwilight = 12,
  obAstroTwilight = 13,
  // A fixed star given by its coordinates; it has no name in the table.
  obStar = 14,
};

// Number of named entries (obSun .. obAstroTwilight).
inline constexpr int kNamedBodyCount = 14;

// Capitalised Russian name (UTF-8); empty for any value outside 0..13.
std::string BodyName(TBody b);

// Planet number for the theories: Mercury..Pluto give 1..9 (the Earth 3),
// every other value 0 (the Sun at the heliocentric origin).
int PlanetNumber(TBody b);

// Lower-cases the Latin capitals A-Z, the Cyrillic capitals U+0410..U+042F
// and U+0401 (YO); every other character is kept.  UTF-8 in and out.
std::string LowerCaseRu(const std::string& s);

// Looks a name up in the table: LowerCaseRu(s) compared exactly (no trimming)
// with the lower-case names.  On a match sets b and planet (the Moon gives
// planet 3, the Earth's, for callers that need a heliocentric vector) and
// returns true; otherwise returns false and leaves b and planet unchanged.
bool BodyFromName(const std::string& s, TBody& b, int& planet);

// Fills a choice list: clears it, adds `first` unless it is empty, then the
// names in list order (Sun, the three twilights if withTwilights, Moon,
// Mercury .. Pluto), skipping any name equal (exactly) to an entry of
// `excluded`.  The list order differs from TBody's: map a chosen text back
// with BodyFromName, never by its index.
void FillBodyNames(std::vector<std::string>& list, const std::string& first, const std::vector<std::string>& excluded,
                   bool withTwilights);
