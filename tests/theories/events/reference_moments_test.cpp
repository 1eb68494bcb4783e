// The searches against moments computed independently (complete ELP 2000-82B
// and VSOP87 evaluated by a separate program, ERFA for the Earth's rotation,
// precession, nutation and star places): the Moon's phases of 2025, its
// rising and setting at Moscow and Murmansk, the upper culminations of
// Polaris and Sirius at Moscow.  See tests/data/reference/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/delta_t.h"
#include "theories/elp82b/elp82b.h"
#include "theories/events/body_daily_events.h"
#include "theories/events/moon_phase_search.h"
#include "theories/vsop87/vsop87.h"

namespace {

constexpr double kDay = 86400.0;
constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;

struct TPhaseRef {
  int phase;
  double tt;  // Julian day, TT
};
struct TRiseSetRef {
  std::string place, date;
  double lat, lon, zone;  // degrees, degrees east, hours
  double rise, set;       // Julian days, UT; 0 when the day has none
};
struct TTransitRef {
  std::string star, date;
  double ra, dec;      // radians, J2000.0 (the catalogue's)
  double jd, altDeg;   // UT Julian day of the upper culmination, its altitude
};

struct TReference {
  std::vector<TPhaseRef> phases;
  std::vector<TRiseSetRef> riseSet;
  std::vector<TTransitRef> transits;
};

const TReference& Reference() {
  static const TReference r = [] {
    TReference out;
    std::ifstream in(NOCTURNIA_TEST_DATA "/reference/events_2025.txt");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream s(line);
      std::string kind;
      s >> kind;
      if (kind == "PHASE") {
        TPhaseRef p{};
        s >> p.phase >> p.tt;
        out.phases.push_back(p);
      } else if (kind == "MOONRISESET") {
        TRiseSetRef m{};
        std::string rise, set;
        s >> m.place >> m.lat >> m.lon >> m.zone >> m.date >> rise >> set;
        m.rise = rise == "-" ? 0.0 : std::stod(rise);
        m.set = set == "-" ? 0.0 : std::stod(set);
        out.riseSet.push_back(m);
      } else if (kind == "STARTRANSIT") {
        TTransitRef t{};
        std::string place;
        s >> t.star >> t.ra >> t.dec >> place >> t.date >> t.jd >> t.altDeg;
        out.transits.push_back(t);
      }
    }
    return out;
  }();
  return r;
}

// The program's shipped Delta T table, as the program loads it; the
// reference phases are in TT and compared through the same table, so any
// table of the present (69-70 s) serves.
class ReferenceMoments : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(NOCTURNIA_SOURCE_DIR "/data/DeltaT.dat");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    SetDeltaTLines(lines);
    Elp82bFolder = NOCTURNIA_TEST_DATA "/theories/elp82b";
    Elp82bLoadAll(nullptr);
    Vsop87Folder = NOCTURNIA_TEST_DATA "/theories/vsop87";
    Vsop87Clear();
    Vsop87InMemory = true;
    Vsop87LoadFile(Vsop87FileName('C', 3));
  }
  static void TearDownTestSuite() {
    SetDeltaTLines({});
    Elp82bClear();
    Elp82bFolder.clear();
    Vsop87Clear();
    Vsop87Folder.clear();
  }
};

// Julian day of 0 h UT of a Gregorian date written "YYYY-MM-DD".
double JdOfDate(const std::string& date) {
  int y = std::stoi(date.substr(0, 4)), m = std::stoi(date.substr(5, 2));
  const int d = std::stoi(date.substr(8, 2));
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int b = 2 - y / 100 + y / 400;
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5;
}

// The largest difference (seconds) of the phases of 2025 with a lunar theory.
double WorstPhase(TTheoryPlanet sun, TTheoryMoon theory) {
  double worst = 0;
  for (const TPhaseRef& p : Reference().phases) {
    const double guessUt = p.tt - DeltaTAt(p.tt) / kDay - 1.5;
    const TMoonPhase found = FindMoonPhase(sun, theory, p.phase, guessUt);
    const double tt = found.Jd + DeltaTAt(found.Jd) / kDay;
    worst = std::max(worst, std::fabs(tt - p.tt) * kDay);
  }
  return worst;
}

TEST_F(ReferenceMoments, TheTableIsComplete) {
  EXPECT_EQ(Reference().phases.size(), 49u);
  EXPECT_EQ(Reference().riseSet.size(), 72u);
  EXPECT_EQ(Reference().transits.size(), 24u);
  EXPECT_GT(DeltaTAt(2460676.5), 60.0);  // the table is loaded
}

TEST_F(ReferenceMoments, MoonPhasesOf2025) {
  const double mp = WorstPhase(tpMP, tmMP);
  const double mpElp = WorstPhase(tpMP, tmELP82B);
  const double vsopElp = WorstPhase(tpVSOP87, tmELP82B);
  EXPECT_LT(mp, 20.0);
  EXPECT_LT(vsopElp, 5.0);
  std::printf("phases of 2025, worst difference: series %.1f s, series + ELP82B %.1f s, VSOP87 + ELP82B %.1f s\n",
              mp, mpElp, vsopElp);
}

TEST_F(ReferenceMoments, MoonRiseAndSet) {
  for (TTheoryMoon theory : {tmMP, tmELP82B}) {
    double worst = 0;
    int compared = 0;
    for (const TRiseSetRef& r : Reference().riseSet) {
      SCOPED_TRACE(r.place + " " + r.date);
      const double jd0 = JdOfDate(r.date) - r.zone / 24;
      const TDailyEvents e = DailyEvents(tpMP, 'C', theory, obMoon, 0, 0, r.lat * kRadPerDeg, r.lon * kRadPerDeg, jd0);
      const std::pair<double, double> pairs[2] = {{r.rise, e.Rise}, {r.set, e.Set}};
      for (const auto& [ref, got] : pairs) {
        EXPECT_EQ(ref != 0, DailyEventHappens(got));
        if (ref == 0 || !DailyEventHappens(got)) continue;
        const double d = std::fabs(jd0 + got - ref) * kDay;
        EXPECT_LT(d, 5.0);
        worst = std::max(worst, d);
        ++compared;
      }
    }
    EXPECT_GT(compared, 90);
    std::printf("Moon rise/set, %s: worst %.1f s over %d events\n", theory == tmMP ? "series" : "ELP82B", worst,
                compared);
  }
}

TEST_F(ReferenceMoments, StarCulminations) {
  for (const TTransitRef& t : Reference().transits) {
    SCOPED_TRACE(t.star + " " + t.date);
    const double lat = (55 + 45 / 60.0) * kRadPerDeg, lon = (37 + 37 / 60.0) * kRadPerDeg;
    const double jd0 = JdOfDate(t.date) - 3 / 24.0;
    const TDailyEvents e = DailyEvents(tpMP, 'C', tmMP, obStar, t.dec, t.ra, lat, lon, jd0);
    ASSERT_TRUE(DailyEventHappens(e.UpperTransit));
    EXPECT_NEAR((jd0 + e.UpperTransit - t.jd) * kDay, 0.0, 2.0);
    EXPECT_NEAR(e.UpperTransitAlt / kRadPerDeg * 3600, t.altDeg * 3600, 2.0);
    std::printf("%s %s: culmination %+.2f s, altitude %+.2f\"\n", t.star.c_str(), t.date.c_str(),
                (jd0 + e.UpperTransit - t.jd) * kDay, e.UpperTransitAlt / kRadPerDeg * 3600 - t.altDeg * 3600);
  }
}

}  // namespace
