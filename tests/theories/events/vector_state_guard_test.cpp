// The entries that the windows call between their own drawing and event
// handling (the evaluation service, the daily event search, the Moon-phase
// search) hand back clean vector registers, and they give the same bits
// whether they are entered with the upper halves clean or dirty.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/vector_state.h"
#include "theories/events/body_daily_events.h"
#include "theories/events/moon_phase_search.h"
#include "theories/service/compute_object_coordinates.h"
#include "core/astro_constants.h"

namespace {


// The result of one call as raw bytes, so that the comparison is to the bit.
using TBytes = std::vector<unsigned char>;
template <class T>
void Append(TBytes& out, const T& value) {
  // resize + memcpy rather than insert: GCC 12 at -O3 reports a false
  // -Wstringop-overflow for the inlined range insert.
  const std::size_t at = out.size();
  out.resize(at + sizeof value);
  std::memcpy(out.data() + at, &value, sizeof value);
}

// call: makes the call and returns its result; sets `after` to the state
// right after the entry returns (before anything else, such as the copying
// of the result, can touch the registers).
struct TEntryCase {
  std::string name;
  std::function<TBytes(int& after)> call;
};

std::vector<TEntryCase> Entries() {
  std::vector<TEntryCase> cases;
  for (TBody body : {obSun, obMoon, obMercury, obMars, obJupiter, obPluto}) {
    cases.push_back({"ComputeObjectCoordinates " + BodyName(body), [body](int& after) {
                       const TAstroTr options;
                       TVector3 helio, geo, horizon;
                       const double jd = 2460676.5 + 0.37 * static_cast<int>(body);
                       ComputeObjectCoordinates(options, body, 55.75 * kRadPerDeg, 37.62 * kRadPerDeg, 69.0, jd, jd, helio, geo,
                                                horizon);
                       after = UpperVectorStateInUse();
                       TBytes out;
                       for (const TVector3* v : {&helio, &geo, &horizon}) {
                         const double words[9] = {v->x, v->y, v->z, v->vx, v->vy, v->vz, v->phi, v->theta, v->r};
                         Append(out, words);
                       }
                       return out;
                     }});
  }
  for (TBody body : {obSun, obMoon, obVenus}) {
    cases.push_back({"DailyEventsOfBody " + BodyName(body), [body](int& after) {
                       const TAstroTr options;
                       const TDailyEvents e =
                           DailyEventsOfBody(options, body, 0, 0, 55.75 * kRadPerDeg, 37.62 * kRadPerDeg, 2460676.5 - 3.0 / 24.0);
                       after = UpperVectorStateInUse();
                       TBytes out;
                       Append(out, e);
                       return out;
                     }});
  }
  cases.push_back({"FindMoonPhase", [](int& after) {
                     TBytes out;
                     for (int phase = 0; phase < 4; ++phase) {
                       const TMoonPhase p = FindMoonPhase(tmMP, phase, 2451545.0);
                       if (phase == 0) after = UpperVectorStateInUse();
                       Append(out, p.Jd);
                       out.insert(out.end(), p.EclipseLabel.begin(), p.EclipseLabel.end());
                     }
                     return out;
                   }});
  return cases;
}

TEST(VectorStateGuard, EntriesHandBackCleanRegistersAndKeepEveryBit) {
  for (const TEntryCase& c : Entries()) {
    SCOPED_TRACE(c.name);
    int after = -1;
    ClearUpperVectorState();
    const TBytes clean = c.call(after);
    const bool dirtied = DirtyUpperVectorState();
    const TBytes fromDirty = c.call(after);
    EXPECT_EQ(fromDirty, clean);
    if (dirtied && after >= 0) {
      EXPECT_EQ(after, 0) << "the entry left the upper halves in use";
    }
  }
}

}  // namespace
