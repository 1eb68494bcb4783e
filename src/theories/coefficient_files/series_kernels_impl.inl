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
constexpr std::size_t W = NOCTURNIA_VECTOR_BYTES / sizeof(double);

inline VD Splat(double x) { return VD{} + x; }
inline VD Load(const double* p) {
  VD v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}
inline VD Fma(VD a, VD b, VD c) { return NOCTURNIA_FMA(a, b, c); }

// The last n < W terms of an array, padded with zeros (a zero amplitude adds
// nothing whatever its phase).
inline VD LoadTail(const double* p, std::size_t n) {
  double buf[W] = {};
  for (std::size_t k = 0; k < n; ++k) buf[k] = p[k];
  return Load(buf);
}

inline double Total(VD v) {
  double lanes[W];
  __builtin_memcpy(lanes, &v, sizeof v);
  double sum = 0;
  for (std::size_t k = 0; k < W; ++k) sum += lanes[k];
  return sum;
}

// The reduction and polynomials of fast_sincos.h on W arguments at once.
// Sine and cosine on [-pi/4, pi/4] of the reduced argument r and the quadrant
// bits q; the caller picks what it needs.
struct TReduced {
  VD sr, cr;
  VI q;
};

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
  const VD z2 = z * z;
  // The polynomials of fast_sincos.h by pairs of terms (Estrin's scheme):
  // shorter chains of dependent operations than Horner's.
  const VD s01 = Fma(Splat(8.33333333332211858878e-03), z, Splat(-1.66666666666666307295e-01));
  const VD s23 = Fma(Splat(2.75573136213857245213e-06), z, Splat(-1.98412698295895385996e-04));
  const VD s45 = Fma(Splat(1.58962301576546568060e-10), z, Splat(-2.50507477628578072866e-08));
  const VD sp = Fma(z2, Fma(z2, s45, s23), s01);
  const VD c01 = Fma(Splat(-1.38888888888730564116e-03), z, Splat(4.16666666666665929218e-02));
  const VD c23 = Fma(Splat(-2.75573141792967388112e-07), z, Splat(2.48015872888517045348e-05));
  const VD c45 = Fma(Splat(-1.13585365213876817300e-11), z, Splat(2.08757008419747316778e-09));
  const VD cp = Fma(z2, Fma(z2, c45, c23), c01);
  TReduced out;
  out.sr = Fma(r * z, sp, r);
  out.cr = Fma(z2, cp, Fma(z, Splat(-0.5), Splat(1.0)));
  out.q = (VI)shifted;
  return out;
}

inline VD SinOf(const TReduced& u) {
  const VI odd = (u.q & 1) != 0;  // all ones in odd quadrants
  const VI s = (odd ? (VI)u.cr : (VI)u.sr) ^ ((u.q & 2) << 62);
  return (VD)s;
}

inline VD CosOf(const TReduced& u) {
  const VI odd = (u.q & 1) != 0;
  const VI c = (odd ? (VI)u.sr : (VI)u.cr) ^ (((u.q + 1) & 2) << 62);
  return (VD)c;
}

// b + c t, as the plain loop forms it (a product, then a sum).
inline VD Linear(VD b, VD c, VD t) { return b + c * t; }

double SumCos(const double* a, const double* b, const double* c, double t, std::size_t n) {
  const VD T = Splat(t);
  VD acc = Splat(0.0);
  std::size_t k = 0;
  for (; k + W <= n; k += W) acc = Fma(Load(a + k), CosOf(Reduce(Linear(Load(b + k), Load(c + k), T))), acc);
  if (k < n) {
    const std::size_t m = n - k;
    acc = Fma(LoadTail(a + k, m), CosOf(Reduce(Linear(LoadTail(b + k, m), LoadTail(c + k, m), T))), acc);
  }
  return Total(acc);
}

void SumCosSin(const double* a, const double* ac, const double* b, const double* c, double t, std::size_t n,
               double& sumCos, double& sumSin) {
  const VD T = Splat(t);
  VD accC = Splat(0.0), accS = Splat(0.0);
  std::size_t k = 0;
  for (; k + W <= n; k += W) {
    const TReduced u = Reduce(Linear(Load(b + k), Load(c + k), T));
    accC = Fma(Load(a + k), CosOf(u), accC);
    accS = Fma(Load(ac + k), SinOf(u), accS);
  }
  if (k < n) {
    const std::size_t m = n - k;
    const TReduced u = Reduce(Linear(LoadTail(b + k, m), LoadTail(c + k, m), T));
    accC = Fma(LoadTail(a + k, m), CosOf(u), accC);
    accS = Fma(LoadTail(ac + k, m), SinOf(u), accS);
  }
  sumCos = Total(accC);
  sumSin = Total(accS);
}

double SumSinCos(const double* s, const double* co, const double* b, const double* c, double t, std::size_t n) {
  const VD T = Splat(t);
  VD acc = Splat(0.0);
  std::size_t k = 0;
  for (; k + W <= n; k += W) {
    const TReduced u = Reduce(Linear(Load(b + k), Load(c + k), T));
    acc = Fma(Load(s + k), SinOf(u), Fma(Load(co + k), CosOf(u), acc));
  }
  if (k < n) {
    const std::size_t m = n - k;
    const TReduced u = Reduce(Linear(LoadTail(b + k, m), LoadTail(c + k, m), T));
    acc = Fma(LoadTail(s + k, m), SinOf(u), Fma(LoadTail(co + k, m), CosOf(u), acc));
  }
  return Total(acc);
}

double SumSin(const double* x, const double* b, const double* c, double t, std::size_t n) {
  const VD T = Splat(t);
  VD acc = Splat(0.0);
  std::size_t k = 0;
  for (; k + W <= n; k += W) acc = Fma(Load(x + k), SinOf(Reduce(Linear(Load(b + k), Load(c + k), T))), acc);
  if (k < n) {
    const std::size_t m = n - k;
    acc = Fma(LoadTail(x + k, m), SinOf(Reduce(Linear(LoadTail(b + k, m), LoadTail(c + k, m), T))), acc);
  }
  return Total(acc);
}

inline VD Poly4(VD y0, VD y1, VD y2, VD y3, VD y4, VD t, VD t2, VD t3, VD t4) {
  return (((y0 + y1 * t) + y2 * t2) + y3 * t3) + y4 * t4;
}

double SumSinPoly4(const double* x, const double* y0, const double* y1, const double* y2, const double* y3,
                   const double* y4, double t, std::size_t n) {
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const VD T = Splat(t), T2 = Splat(t2), T3 = Splat(t3), T4 = Splat(t4);
  VD acc = Splat(0.0);
  std::size_t k = 0;
  for (; k + W <= n; k += W) {
    const VD phi = Poly4(Load(y0 + k), Load(y1 + k), Load(y2 + k), Load(y3 + k), Load(y4 + k), T, T2, T3, T4);
    acc = Fma(Load(x + k), SinOf(Reduce(phi)), acc);
  }
  if (k < n) {
    const std::size_t m = n - k;
    const VD phi = Poly4(LoadTail(y0 + k, m), LoadTail(y1 + k, m), LoadTail(y2 + k, m), LoadTail(y3 + k, m),
                         LoadTail(y4 + k, m), T, T2, T3, T4);
    acc = Fma(LoadTail(x + k, m), SinOf(Reduce(phi)), acc);
  }
  return Total(acc);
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

}  // namespace

extern const TSeriesKernelTable kTable = {&SumCos, &SumCosSin, &SumSinCos, &SumSin, &SumSinPoly4, &SinCosArray};

}  // namespace NOCTURNIA_KERNEL_NS
