// Body of the vector series kernels, compiled once per instruction set.  The
// including file defines NOCTURNIA_KERNEL_NS (its namespace),
// NOCTURNIA_VECTOR_BYTES (16, 32 or 64), NOCTURNIA_FMA(a, b, c) (a * b + c)
// and NOCTURNIA_KERNEL_FUSED (1 when NOCTURNIA_FMA is one fused operation),
// and is compiled without floating-point
// contraction: only the operations written as Fma below are fused, and the
// phases are formed exactly as the plain loop forms them.
#include <cstddef>
#include <cstdint>

#include "theories/coefficient_files/series_kernels_table.h"

namespace NOCTURNIA_KERNEL_NS {
namespace {

typedef double VD __attribute__((vector_size(NOCTURNIA_VECTOR_BYTES)));
typedef long long VI __attribute__((vector_size(NOCTURNIA_VECTOR_BYTES)));
typedef unsigned long long VU __attribute__((vector_size(NOCTURNIA_VECTOR_BYTES)));
constexpr std::size_t W = NOCTURNIA_VECTOR_BYTES / sizeof(double);

inline VD Splat(double x) { return VD{} + x; }
inline VD Load(const double* p) {
  VD v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}
inline VD Fma(VD a, VD b, VD c) { return NOCTURNIA_FMA(a, b, c); }

// The last n < W terms of an array, padded with zeros (a zero amplitude adds
// nothing whatever its phase): a masked load where the instruction set has
// one, lane by lane otherwise.
inline VD LoadTail(const double* p, std::size_t n) {
#ifdef NOCTURNIA_LOAD_TAIL
  return NOCTURNIA_LOAD_TAIL(p, n);
#else
  double buf[W];
  for (std::size_t k = 0; k < W; ++k) buf[k] = k < n ? p[k] : 0.0;
  return Load(buf);
#endif
}

// Loads W terms at k, or the m < W that are left.
inline VD LoadAt(const double* p, std::size_t k, std::size_t m) { return m == W ? Load(p + k) : LoadTail(p + k, m); }

// One or two running sums of vectors.
struct TSums {
  VD a = {}, b = {};
};

// Calls step(k, m, sums) for the vectors of n terms (k the first term, m the
// terms in it, W but for the last), two vectors a round on two independent
// sums, so that the processor overlaps the long chain of one vector's sines
// and cosines with the next.  Returns the two sums added.
template <class Step>
inline TSums ForEachVector(std::size_t n, Step step) {
  TSums s0, s1;
  std::size_t k = 0;
  for (; k + 2 * W <= n; k += 2 * W) {
    step(k, W, s0);
    step(k + W, W, s1);
  }
  if (k + W <= n) {
    step(k, W, s0);
    k += W;
  }
  if (k < n) step(k, n - k, s1);
  s0.a += s1.a;
  s0.b += s1.b;
  return s0;
}

inline double Total(VD v) {
  double lanes[W];
  __builtin_memcpy(lanes, &v, sizeof v);
  double sum = 0;
  for (std::size_t k = 0; k < W; ++k) sum += lanes[k];
  return sum;
}

// c[0] + c[1] z + ... + c[N-1] z^(N-1), by Horner's rule (fewer operations
// than pairs of terms; the two sums a round keep the processor busy).
template <std::size_t N>
inline VD Horner(VD z, const double (&c)[N]) {
  VD p = Splat(c[N - 1]);
  for (std::size_t k = N - 1; k-- > 0;) p = Fma(p, z, Splat(c[k]));
  return p;
}

// The reduction and polynomials of fast_sincos.h on W arguments at once.
// Sine and cosine on [-pi/4, pi/4] of the reduced argument r and the quadrant
// bits q; the caller picks what it needs.
struct TReduced {
  VD sr, cr;
  VU odd;   // the sign bit set in odd quadrants (nothing else set)
  VU half;  // the sign bit set in quadrants 2 and 3
};

// Lanes of b where the sign bit of m is set, of a elsewhere.
inline VD SelectBySign(VU m, VD a, VD b) {
#ifdef NOCTURNIA_SELECT_BY_SIGN
  return NOCTURNIA_SELECT_BY_SIGN(m, a, b);
#else
  return (VD)((VI)m < 0 ? (VI)b : (VI)a);
#endif
}

inline TReduced Reduce(VD x) {
  const VD shifted = Fma(x, Splat(0.63661977236758134308), Splat(6755399441055744.0));
  const VD j = shifted - Splat(6755399441055744.0);
#if NOCTURNIA_KERNEL_FUSED
  // x - j P1 is exact in one fused operation (P1 the double nearest pi/2:
  // the exact difference is a multiple of 2^-52 below 1); P2 = pi/2 - P1.
  VD r = Fma(j, Splat(-1.5707963267948966), x);
  r = Fma(j, Splat(-6.123233995736766e-17), r);
#else
  VD r = Fma(j, Splat(-1.57079625129699707031e+00), x);
  r = Fma(j, Splat(-7.54978941586159635335e-08), r);
  r = Fma(j, Splat(-5.39030285815811905290e-15), r);
#endif
  const VD z = r * r;
  // The sine polynomial of fast_sincos.h and a minimax cosine polynomial of
  // one term fewer (its error, 8e-17 on the interval, below the rounding of
  // the result), by Horner's rule.
  static constexpr double kSin[6] = {-1.66666666666666307295e-01, 8.33333333332211858878e-03,
                                     -1.98412698295895385996e-04, 2.75573136213857245213e-06,
                                     -2.50507477628578072866e-08, 1.58962301576546568060e-10};
  static constexpr double kCos[6] = {-0.5,
                                     4.1666666666602257552e-02,
                                     -1.3888888878274389988e-03,
                                     2.4801580971694830733e-05,
                                     -2.7555567134991256345e-07,
                                     2.0647738116178741782e-09};
  const VD sp = Horner(z, kSin);
  const VD cp = Horner(z, kCos);
  const VU q = (VU)shifted;
  return TReduced{Fma(r * z, sp, r), Fma(cp, z, Splat(1.0)), q << 63, (q << 62) & (VU{} + (1ULL << 63))};
}

// sin(j pi/2 + r) and cos(j pi/2 + r) from sin r and cos r: odd quadrants
// swap them (the cosine turning to -sin r), quadrants 2 and 3 change both
// signs.
inline VD SinOf(const TReduced& u) { return (VD)((VU)SelectBySign(u.odd, u.sr, u.cr) ^ u.half); }

inline VD CosOf(const TReduced& u) {
  return (VD)((VU)SelectBySign(u.odd, u.cr, (VD)((VU)u.sr ^ u.odd)) ^ u.half);
}

// Where only the cosine or only the sine is wanted, one polynomial on twice
// the interval costs fewer operations than both on [-pi/4, pi/4] and the
// choice between them: x = j pi + r, |r| <= pi/2, cos x = (-1)^j cos r and
// sin x = (-1)^j sin r.
struct THalfTurn {
  VD r, z;
  VU sign;  // the sign bit set where j is odd
};

inline THalfTurn ReduceHalfTurn(VD x) {
  const VD shifted = Fma(x, Splat(0.31830988618379067154), Splat(6755399441055744.0));
  const VD j = shifted - Splat(6755399441055744.0);
#if NOCTURNIA_KERNEL_FUSED
  // As in Reduce: x - j P1 is exact in one fused operation (P1 the double
  // nearest pi, the difference a multiple of 2^-51 below 2).
  VD r = Fma(j, Splat(-3.141592653589793116), x);
  r = Fma(j, Splat(-1.2246467991473532e-16), r);
#else
  VD r = Fma(j, Splat(-3.14159250259399414062e+00), x);
  r = Fma(j, Splat(-1.50995788317231927067e-07), r);
  r = Fma(j, Splat(-1.07806057163162381058e-14), r);
#endif
  return THalfTurn{r, r * r, (VU)shifted << 63};
}

inline VD CosOfHalfTurn(const THalfTurn& u) {
  // cos r = 1 + z P(z), P minimax on [0, (pi/2)^2]: error 4e-18.
  static constexpr double kCos[8] = {-0.49999999999999982523,   0.041666666666664369217,
                                     -0.0013888888888785650929, 0.000024801587279148829217,
                                     -2.7557316525212580521e-7, 2.087656774035320506e-9,
                                     -1.1463039353745282678e-11, 4.6102940119183404424e-14};
  const VD c = Fma(u.z, Horner(u.z, kCos), Splat(1.0));
  return (VD)((VU)c ^ u.sign);
}

inline VD SinOfHalfTurn(const THalfTurn& u) {
  // sin r = r + r z P(z), P minimax on [0, (pi/2)^2]: error 1.1e-16.
  static constexpr double kSin[7] = {-0.16666666666665812089,    0.0083333333332628789254,
                                     -0.00019841269820094202091, 2.7557316077007449653e-6,
                                     -2.5051851497018037291e-8,  1.6047301197342551274e-10,
                                     -7.3646464622670631567e-13};
  const VD s = Fma(u.r * u.z, Horner(u.z, kSin), u.r);
  return (VD)((VU)s ^ u.sign);
}

// b + c t, as the plain loop forms it (a product, then a sum).
inline VD Linear(VD b, VD c, VD t) { return b + c * t; }

[[gnu::always_inline]] inline double SumCos(const double* a, const double* b, const double* c, double t,
                                            std::size_t n) {
  const VD T = Splat(t);
  return Total(ForEachVector(n, [&](std::size_t k, std::size_t m, TSums& sums) {
           const VD phi = Linear(LoadAt(b, k, m), LoadAt(c, k, m), T);
           sums.a = Fma(LoadAt(a, k, m), CosOfHalfTurn(ReduceHalfTurn(phi)), sums.a);
         }).a);
}

[[gnu::always_inline]] inline void SumCosSin(const double* a, const double* ac, const double* b, const double* c,
                                             double t, std::size_t n, double& sumCos, double& sumSin) {
  const VD T = Splat(t);
  const TSums sums = ForEachVector(n, [&](std::size_t k, std::size_t m, TSums& sums) {
    const TReduced u = Reduce(Linear(LoadAt(b, k, m), LoadAt(c, k, m), T));
    sums.a = Fma(LoadAt(a, k, m), CosOf(u), sums.a);
    sums.b = Fma(LoadAt(ac, k, m), SinOf(u), sums.b);
  });
  sumCos = Total(sums.a);
  sumSin = Total(sums.b);
}

double SumSinCos(const double* s, const double* co, const double* b, const double* c, double t, std::size_t n) {
  const VD T = Splat(t);
  return Total(ForEachVector(n, [&](std::size_t k, std::size_t m, TSums& sums) {
           const TReduced u = Reduce(Linear(LoadAt(b, k, m), LoadAt(c, k, m), T));
           sums.a = Fma(LoadAt(s, k, m), SinOf(u), Fma(LoadAt(co, k, m), CosOf(u), sums.a));
         }).a);
}

double SumSin(const double* x, const double* b, const double* c, double t, std::size_t n) {
  const VD T = Splat(t);
  return Total(ForEachVector(n, [&](std::size_t k, std::size_t m, TSums& sums) {
           const VD phi = Linear(LoadAt(b, k, m), LoadAt(c, k, m), T);
           sums.a = Fma(LoadAt(x, k, m), SinOfHalfTurn(ReduceHalfTurn(phi)), sums.a);
         }).a);
}

inline VD Poly4(VD y0, VD y1, VD y2, VD y3, VD y4, VD t, VD t2, VD t3, VD t4) {
  return (((y0 + y1 * t) + y2 * t2) + y3 * t3) + y4 * t4;
}

double SumSinPoly4(const double* x, const double* y0, const double* y1, const double* y2, const double* y3,
                   const double* y4, double t, std::size_t n) {
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const VD T = Splat(t), T2 = Splat(t2), T3 = Splat(t3), T4 = Splat(t4);
  return Total(ForEachVector(n, [&](std::size_t k, std::size_t m, TSums& sums) {
           const VD phi = Poly4(LoadAt(y0, k, m), LoadAt(y1, k, m), LoadAt(y2, k, m), LoadAt(y3, k, m),
                                LoadAt(y4, k, m), T, T2, T3, T4);
           sums.a = Fma(LoadAt(x, k, m), SinOfHalfTurn(ReduceHalfTurn(phi)), sums.a);
         }).a);
}

void SinCosArray(const double* x, std::size_t n, double* s, double* c) {
  std::size_t k = 0;
  for (; k + W <= n; k += W) {
    const TReduced u = Reduce(Load(x + k));
    const VD sv = SinOf(u), cv = CosOf(u);
    __builtin_memcpy(s + k, &sv, sizeof sv);
    __builtin_memcpy(c + k, &cv, sizeof cv);
  }
  if (k < n) {
    const std::size_t m = n - k;
    const TReduced u = Reduce(LoadTail(x + k, m));
    double sb[W], cb[W];
    const VD sv = SinOf(u), cv = CosOf(u);
    __builtin_memcpy(sb, &sv, sizeof sv);
    __builtin_memcpy(cb, &cv, sizeof cv);
    for (std::size_t j = 0; j < m; ++j) {
      s[k + j] = sb[j];
      c[k + j] = cb[j];
    }
  }
}

void SumCosSpans(const double* a, const double* b, const double* c, double t, const TTermSpan* spans, std::size_t n,
                 double* sumCos) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t f = spans[i].First;
    sumCos[i] = SumCos(a + f, b + f, c + f, t, spans[i].Count);
  }
}

void SumCosSinSpans(const double* a, const double* ac, const double* b, const double* c, double t,
                    const TTermSpan* spans, std::size_t n, double* sumCos, double* sumSin) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t f = spans[i].First;
    SumCosSin(a + f, ac + f, b + f, c + f, t, spans[i].Count, sumCos[i], sumSin[i]);
  }
}

double SumCosOnce(const double* a, const double* b, const double* c, double t, std::size_t n) {
  return SumCos(a, b, c, t, n);
}

void SumCosSinOnce(const double* a, const double* ac, const double* b, const double* c, double t, std::size_t n,
                   double& sumCos, double& sumSin) {
  SumCosSin(a, ac, b, c, t, n, sumCos, sumSin);
}

}  // namespace

extern const TSeriesKernelTable kTable = {&SumCosOnce,  &SumCosSinOnce, &SumSinCos,   &SumSin,
                                          &SumSinPoly4, &SinCosArray,   &SumCosSpans, &SumCosSinSpans};

}  // namespace NOCTURNIA_KERNEL_NS
