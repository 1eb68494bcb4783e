// The summation loops of the series evaluations (VSOP87, VSOP2010/2013,
// ELP82B): each kernel forms the phase of every term, its sine and/or cosine
// (fast_sincos.h) and the weighted sum in one pass, with the widest vectors
// the processor has.
//
// Levels, chosen once at first use (cpuid): AVX-512 (8 terms a step, FMA),
// AVX2 with FMA (4 terms), the x86-64 baseline (SSE2, 2 terms; the machine's
// own baseline elsewhere), and the plain evaluation with the library's sine
// and cosine, term by term.  The environment variable
// NOCTURNIA_SERIES_KERNEL = avx512 | avx2 | baseline | plain forces a level
// (one the processor lacks falls back to the best it has).
//
// Every level forms the phase with the same operations in the same order
// (no contraction), so all see the same arguments; they differ in the sine
// and cosine (the fast ones within 4e-16 of the exact values: a sum that
// needs only sines or only cosines reduces by pi and takes one polynomial,
// one that needs both reduces by pi/2 and takes two shorter ones) and in the
// order of the additions (two partial sums per vector lane), which keeps any
// two levels within about 1e-15 of each other relative to the sum of the
// amplitudes.  Within one level the result is the same at every call.
//
// The fast levels need phases below kSinCosLimit: each entry checks the
// bound from the largest |b| and |c| it is given and takes the plain loop
// otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

enum class TSeriesKernelLevel { Plain = 0, Baseline = 1, Avx2 = 2, Avx512 = 3 };

// The level in use, and its name as NOCTURNIA_SERIES_KERNEL spells it.
TSeriesKernelLevel SeriesKernelLevel();
const char* SeriesKernelLevelName(TSeriesKernelLevel level);
// Whether this build and this processor can run a level.
bool SeriesKernelSupported(TSeriesKernelLevel level);
// Reads NOCTURNIA_SERIES_KERNEL again and chooses the level as at start-up
// (for tests and benchmarks, which switch levels within one run; not while
// another thread evaluates).  Returns the level now in use.
TSeriesKernelLevel ChooseSeriesKernelLevel();

// Bound of the phases b + c t of a table: max|b| + max|c| |t|.
struct TPhaseBound {
  double MaxB = 0, MaxC = 0;
  bool Fast(double t) const;
};

// sum a[k] cos(b[k] + c[k] t).
double SumCos(const double* a, const double* b, const double* c, double t, std::size_t n, TPhaseBound bound);

// sumCos = sum a[k] cos(phi_k), sumSin = sum ac[k] sin(phi_k), phi_k = b[k] + c[k] t.
void SumCosSin(const double* a, const double* ac, const double* b, const double* c, double t, std::size_t n,
               TPhaseBound bound, double& sumCos, double& sumSin);

// A run of terms in the arrays: First .. First + Count - 1.
struct TTermSpan {
  std::uint32_t First = 0, Count = 0;
};

// SumCos and SumCosSin over each of n spans of the same arrays in one call
// (sums[i] the sums of spans[i]): a series of many short runs pays the entry
// into the kernel once.
void SumCosSpans(const double* a, const double* b, const double* c, double t, const TTermSpan* spans, std::size_t n,
                 TPhaseBound bound, double* sumCos);
void SumCosSinSpans(const double* a, const double* ac, const double* b, const double* c, double t,
                    const TTermSpan* spans, std::size_t n, TPhaseBound bound, double* sumCos, double* sumSin);

// sum (s[k] sin phi_k + co[k] cos phi_k), phi_k = b[k] + c[k] t.
double SumSinCos(const double* s, const double* co, const double* b, const double* c, double t, std::size_t n,
                 TPhaseBound bound);

// sum x[k] sin(b[k] + c[k] t).
double SumSin(const double* x, const double* b, const double* c, double t, std::size_t n, TPhaseBound bound);

// sum x[k] sin(y0 + y1 t + y2 t^2 + y3 t^3 + y4 t^4), the phase added up in
// that order from t^2 = t t, t^3 = t^2 t, t^4 = t^3 t.  `fast` false takes the
// plain loop (the caller bounds the phases).
double SumSinPoly4(const double* x, const double* y0, const double* y1, const double* y2, const double* y3,
                   const double* y4, double t, std::size_t n, bool fast);

// s[k] = sin x[k], c[k] = cos x[k] (the map's projections of whole arrays).
void SinCosArray(const double* x, std::size_t n, double* s, double* c);
