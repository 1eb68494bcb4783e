#include "core/event_search_moon.h"

#include <cmath>

#include "core/astro_constants.h"

namespace {

// The bisection stops at 0.1 s.
constexpr double kPhaseTolerance = 1.1574074074074074e-6;
// A lunation is shorter than this, so the scan always meets the phase.
constexpr double kScanDays = 35.0;

int NormalisedPhase(int phase) { return ((phase % 4) + 4) % 4; }

}  // namespace

int NextPhase(int phase) { return (NormalisedPhase(phase) + 1) % 4; }

double PhaseOffset(int phase, double x) {
  switch (NormalisedPhase(phase)) {
    case kNewMoon:
      return x > kPi ? x - kTwoPi : x;
    case kFirstQuarter:
      return (x > 1.5 * kPi ? x - kTwoPi : x) - 0.5 * kPi;
    case kFullMoon:
      return x - kPi;
    default:
      return x - 1.5 * kPi;
  }
}

std::string_view SolarEclipseLabel(double beta) {
  const double b = std::fabs(beta);
  if (b < 0.018209) return "ЦСЗ";
  if (b < 0.027586) return "ЧСЗ";
  return {};
}

std::string_view LunarEclipseLabel(double beta) {
  const double b = std::fabs(beta);
  if (b < 0.009376) return "ПЛЗ";
  if (b < 0.018568) return "ЧЛЗ";
  if (b < 0.028134) return "П/тЛЗ";
  return {};
}

TMoonPhase FindMoonPhase(const TMoonPhaseSource& source, int phase, double jdGuess) {
  phase = NormalisedPhase(phase);
  const auto g = [&](double t) { return PhaseOffset(phase, source.Elongation(source.Context, t)); };
  const double halfPi = 0.5 * kPi;

  // Daily steps until the offset rises through 0; the jump of the angle by
  // 2pi half a lunation away also changes the sign, but not between two
  // values that are both near 0.  A step that lands exactly on the phase
  // (offset 0) starts the interval, or the scan would run past it.
  double left = jdGuess;
  double gl = g(left);
  double right = left;
  do {
    right = left + 1.0;
    const double gr = g(right);
    if (gl <= 0.0 && gr > 0.0 && std::fabs(gl) < halfPi && std::fabs(gr) < halfPi) break;
    left = right;
    gl = gr;
  } while (left <= jdGuess + kScanDays);

  double m = left;
  do {
    m = 0.5 * (left + right);
    if (g(m) >= 0.0) {
      right = m;
    } else {
      left = m;
    }
  } while (std::fabs(right - left) >= kPhaseTolerance);

  TMoonPhase result;
  result.Jd = m;
  if (phase == kNewMoon) result.EclipseLabel = SolarEclipseLabel(source.Latitude(source.Context, m));
  if (phase == kFullMoon) result.EclipseLabel = LunarEclipseLabel(source.Latitude(source.Context, m));
  return result;
}
