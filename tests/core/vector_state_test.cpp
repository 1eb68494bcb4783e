// The vector-state guard: it runs on every processor, it leaves the upper
// halves clean where the processor can tell, and it changes no result.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "core/precession.h"
#include "core/refraction.h"
#include "core/sidereal_time.h"
#include "core/vector_state.h"

namespace {

TEST(VectorState, ClearRunsAndLeavesTheUpperHalvesClean) {
  ClearUpperVectorState();
  ClearUpperVectorState();  // twice in a row is harmless
  const int state = UpperVectorStateInUse();
  if (state < 0) GTEST_SKIP() << "the processor does not report the state in use";
  EXPECT_EQ(state, 0);
}

TEST(VectorState, DirtyIsSeenAndClearedAgain) {
  if (!DirtyUpperVectorState()) {
    // Without AVX there is no upper state and nothing to clear.
    EXPECT_EQ(UpperVectorStateInUse(), -1);
    ClearUpperVectorState();
    return;
  }
  const int dirty = UpperVectorStateInUse();
  ClearUpperVectorState();
  const int clean = UpperVectorStateInUse();
  if (dirty < 0) GTEST_SKIP() << "the processor does not report the state in use";
  EXPECT_EQ(dirty, 1);
  EXPECT_EQ(clean, 0);
}

// Scalar code with conversions and roundings (the instructions that merge
// the upper halves) gives the same bits in every state.
TEST(VectorState, ResultsKeepEveryBit) {
  const auto compute = [] {
    std::uint64_t mix = 0;
    for (int k = 0; k < 200; ++k) {
      const double jd = 2415020.5 + 365.25 * k + 0.37 * k;
      const double values[] = {LocalSiderealTurns(0.5 + 0.01 * k, jd),
                               RefractTrueToApparent(10.0, 1010.0, -0.01 + 0.002 * k),
                               PrecessionMatrixEqu(0.0, (jd - 2451545.0) / 36525.0).m[0][1]};
      for (double v : values) mix = mix * 1099511628211u ^ std::bit_cast<std::uint64_t>(v);
    }
    return mix;
  };
  ClearUpperVectorState();
  const std::uint64_t clean = compute();
  DirtyUpperVectorState();
  const std::uint64_t dirty = compute();
  DirtyUpperVectorState();
  ClearUpperVectorState();
  const std::uint64_t cleared = compute();
  EXPECT_EQ(dirty, clean);
  EXPECT_EQ(cleared, clean);
}

}  // namespace
