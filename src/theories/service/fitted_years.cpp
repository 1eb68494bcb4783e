#include "theories/service/fitted_years.h"

#include "core/astro_constants.h"

namespace {

TTheorySpan AroundJ2000(const std::string& theory, int years) {
  TTheorySpan s;
  s.Theory = theory;
  s.FirstJd = kJdJ2000 - years * 365.25;
  s.EndJd = kJdJ2000 + years * 365.25;
  s.FirstYear = 2000 - years;
  s.EndYear = 2000 + years;
  return s;
}

TTheorySpan Span(const std::string& theory, double firstJd, double endJd, int firstYear, int endYear) {
  TTheorySpan s;
  s.Theory = theory;
  s.FirstJd = firstJd;
  s.EndJd = endJd;
  s.FirstYear = firstYear;
  s.EndYear = endYear;
  return s;
}

}  // namespace

TTheorySpan TheorySpanOf(TTheoryPlanet planet, TTheoryMoon moon, TBody body) {
  if (body == obStar) return TTheorySpan{};
  if (body == obMoon) {
    TTheorySpan s;
    s.Theory = moon == tmELP82B ? "ELP82B" : "Montenbruck-Pfleger";
    return s;
  }
  const int n = PlanetNumber(body);  // the twilights and the Sun: 0
  switch (planet) {
    case tpVSOP87:
    case tpPluto95:
      if (n == 9) return Span("Pluto95", 2341972.5, 2488092.5, 1700, 2100);
      if (n == 5 || n == 6) return AroundJ2000("VSOP87", 2000);
      if (n == 7 || n == 8) return AroundJ2000("VSOP87", 6000);
      return AroundJ2000("VSOP87", 4000);
    case tpVSOP2010:
    case tpVSOP2013: {
      TTheorySpan s;
      s.Theory = planet == tpVSOP2010 ? "VSOP2010" : "VSOP2013";
      return s;
    }
    case tpMP:
    default:
      // 1 January 1890 and 1 January 2101, 0h.
      if (n == 9) return Span("Montenbruck-Pfleger", 2411368.5, 2488434.5, 1890, 2100);
      TTheorySpan s;
      s.Theory = "Montenbruck-Pfleger";
      return s;
  }
}
