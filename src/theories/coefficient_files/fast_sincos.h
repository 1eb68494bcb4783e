// Sine and cosine of one argument at once, branch-free so that the series
// loops of the theories vectorise.  Cody-Waite reduction by pi/2 in three
// parts, then the minimax polynomials of Cephes (S. L. Moshier, "Methods and
// Programs for Mathematical Functions", 1989) on [-pi/4, pi/4].  Absolute
// error below 2e-16 for |x| < kSinCosLimit; above it callers use std::sin and
// std::cos (the series arguments stay far below it over the theories' spans).
#pragma once

#include <bit>
#include <cstdint>

inline constexpr double kSinCosLimit = 1.0e8;


inline void FastSinCos(double x, double& s, double& c) {
  constexpr double kTwoOverPi = 0.63661977236758134308;
  // pi/2 = P1 + P2 + P3 with P1 and P2 holding 24 bits: j * P1 and j * P2 are
  // exact for |j| < 2^29.
  constexpr double P1 = 1.57079625129699707031e+00;
  constexpr double P2 = 7.54978941586159635335e-08;
  constexpr double P3 = 5.39030285815811905290e-15;
  constexpr double kRound = 6755399441055744.0;  // 1.5 * 2^52
  const double shifted = x * kTwoOverPi + kRound;
  const double j = shifted - kRound;
  const double r = ((x - j * P1) - j * P2) - j * P3;
  const double z = r * r;
  const double sp = ((((( 1.58962301576546568060e-10 * z
                        - 2.50507477628578072866e-08) * z
                        + 2.75573136213857245213e-06) * z
                        - 1.98412698295895385996e-04) * z
                        + 8.33333333332211858878e-03) * z
                        - 1.66666666666666307295e-01);
  const double sr = r + r * z * sp;
  const double cp = (((((-1.13585365213876817300e-11 * z
                        + 2.08757008419747316778e-09) * z
                        - 2.75573141792967388112e-07) * z
                        + 2.48015872888517045348e-05) * z
                        - 1.38888888888730564116e-03) * z
                        + 4.16666666666665929218e-02);
  const double cr = 1.0 - 0.5 * z + z * z * cp;
  // Quadrant j mod 4: the low bits of the shifted value's mantissa hold j.
  // Swap and signs are applied with bit masks (plain 64-bit integer
  // operations), which keeps the loops vectorisable on every x86-64.
  const auto q = std::bit_cast<std::uint64_t>(shifted);
  const std::uint64_t swap = 0 - (q & 1);  // all ones in odd quadrants
  const auto sb = std::bit_cast<std::uint64_t>(sr);
  const auto cb = std::bit_cast<std::uint64_t>(cr);
  const std::uint64_t s0 = (cb & swap) | (sb & ~swap);
  const std::uint64_t c0 = (sb & swap) | (cb & ~swap);
  s = std::bit_cast<double>(s0 ^ ((q & 2) << 62));
  c = std::bit_cast<double>(c0 ^ (((q + 1) & 2) << 62));
}
