/*
 * Forwards each summation to one of several interchangeable sets of loops held in tables of
 * function pointers. A single shared TChoice, filled at first use from the environment variable
 * and the processor's features, holds the table for the fast case. Each public sum then decides
 * per call: if the phases are bounded tightly enough it enters the chosen table, otherwise the
 * plain loops defined here. ChooseSeriesKernelLevel replaces the shared choice without a lock, so
 * it must not overlap with running sums.
 */
#include "theories/coefficient_files/series_kernels.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "theories/coefficient_files/fast_sincos.h"
#include "theories/coefficient_files/series_kernels_table.h"

namespace {

// The plain evaluation: the library's sine and cosine, term by term, the
// phases formed as the vector kernels form them.
double PlainSumCos(const double* a, const double* b, const double* c, double t, std::size_t n) {
  double sum = 0;
  for (std::size_t k = 0; k < n; ++k) sum += a[k] * std::cos(b[k] + c[k] * t);
  return sum;
}

void PlainSumCosSin(const double* a, const double* ac, const double* b, const double* c, double t, std::size_t n,
                    double& sumCos, double& sumSin) {
  // Summed in locals and stored once at the end, so the loop never writes through references that
  // might alias the input arrays.
  double sc = 0, ss = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double phi = b[k] + c[k] * t;
    sc += a[k] * std::cos(phi);
    ss += ac[k] * std::sin(phi);
  }
  sumCos = sc;
  sumSin = ss;
}

double PlainSumSinCos(const double* s, const double* co, const double* b, const double* c, double t,
                      std::size_t n) {
  double sum = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double phi = b[k] + c[k] * t;
    sum += s[k] * std::sin(phi) + co[k] * std::cos(phi);
  }
  return sum;
}

double PlainSumSin(const double* x, const double* b, const double* c, double t, std::size_t n) {
  double sum = 0;
  for (std::size_t k = 0; k < n; ++k) sum += x[k] * std::sin(b[k] + c[k] * t);
  return sum;
}

double PlainSumSinPoly4(const double* x, const double* y0, const double* y1, const double* y2, const double* y3,
                        const double* y4, double t, std::size_t n) {
  // The powers and the left-to-right sum below fix the rounding of the phase. Horner's scheme
  // would be equal on paper but round differently, and this level would no longer see the same
  // arguments as the vector ones.
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double sum = 0;
  for (std::size_t k = 0; k < n; ++k)
    sum += x[k] * std::sin((((y0[k] + y1[k] * t) + y2[k] * t2) + y3[k] * t3) + y4[k] * t4);
  return sum;
}

void PlainSinCosArray(const double* x, std::size_t n, double* s, double* c) {
  for (std::size_t k = 0; k < n; ++k) {
    // The sine is stored before x[k] is read again for the cosine, so s must not be the same array
    // as x.
    s[k] = std::sin(x[k]);
    c[k] = std::cos(x[k]);
  }
}

void PlainSumCosSpans(const double* a, const double* b, const double* c, double t, const TTermSpan* spans,
                      std::size_t n, double* sumCos) {
  for (std::size_t i = 0; i < n; ++i) {
    // Each span is only an offset into the shared arrays, so spans may overlap or come in any
    // order, and one with Count 0 gives 0. Nothing checks that First + Count stays within the
    // arrays.
    const std::size_t f = spans[i].First;
    sumCos[i] = PlainSumCos(a + f, b + f, c + f, t, spans[i].Count);
  }
}

void PlainSumCosSinSpans(const double* a, const double* ac, const double* b, const double* c, double t,
                         const TTermSpan* spans, std::size_t n, double* sumCos, double* sumSin) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t f = spans[i].First;
    PlainSumCosSin(a + f, ac + f, b + f, c + f, t, spans[i].Count, sumCos[i], sumSin[i]);
  }
}

// Filled by position, so the order must follow the members of TSeriesKernelTable. SumCos and
// SumSin have the same type: swapping those two would compile and give wrong sums.
const TSeriesKernelTable kPlainTable = {&PlainSumCos,      &PlainSumCosSin,   &PlainSumSinCos,
                                        &PlainSumSin,      &PlainSumSinPoly4, &PlainSinCosArray,
                                        &PlainSumCosSpans, &PlainSumCosSinSpans};

bool ProcessorHas(TSeriesKernelLevel level) {
  switch (level) {
    case TSeriesKernelLevel::Plain:
    case TSeriesKernelLevel::Baseline:
      return true;
    case TSeriesKernelLevel::Avx2:
#if NOCTURNIA_HAVE_X86_KERNELS
      // Needed if this runs before the runtime's own constructors have filled in the processor
      // data; repeating it does no harm.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
      return false;
#endif
    case TSeriesKernelLevel::Avx512:
#if NOCTURNIA_HAVE_X86_KERNELS
      __builtin_cpu_init();
      // FMA is asked for as well because the AVX-512 file is compiled with -mfma too.
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("fma");
#else
      return false;
#endif
  }
  return false;
}

// Does not ask whether the processor can run the level: the caller must have passed it through
// ProcessorHas, or the first kernel call may hit an illegal instruction.
const TSeriesKernelTable& TableOf(TSeriesKernelLevel level) {
  switch (level) {
#if NOCTURNIA_HAVE_X86_KERNELS
    case TSeriesKernelLevel::Avx512:
      return series_kernels_avx512::kTable;
    case TSeriesKernelLevel::Avx2:
      return series_kernels_avx2::kTable;
#endif
    case TSeriesKernelLevel::Plain:
      return kPlainTable;
    default:
      return series_kernels_baseline::kTable;
  }
}

TSeriesKernelLevel BestLevel() {
  // Widest first, since the first supported level is returned.
  for (auto level : {TSeriesKernelLevel::Avx512, TSeriesKernelLevel::Avx2})
    if (ProcessorHas(level)) return level;
  return TSeriesKernelLevel::Baseline;
}

// The spelling must match SeriesKernelLevelName exactly, case included. With "avx512" on a
// processor that has only AVX2 and FMA the name matches but ProcessorHas refuses it, the loop runs
// out and BestLevel gives Avx2; an unknown name ends the same way.
TSeriesKernelLevel LevelFromEnvironment() {
  const char* forced = std::getenv("NOCTURNIA_SERIES_KERNEL");
  if (forced != nullptr) {
    for (auto level : {TSeriesKernelLevel::Plain, TSeriesKernelLevel::Baseline, TSeriesKernelLevel::Avx2,
                       TSeriesKernelLevel::Avx512})
      if (std::strcmp(forced, SeriesKernelLevelName(level)) == 0 && ProcessorHas(level)) return level;
  }
  return BestLevel();
}

// Level and table change only together in Set, so the level reported is the one whose kernels run.
struct TChoice {
  TSeriesKernelLevel level;
  const TSeriesKernelTable* table;
  TChoice() { Set(LevelFromEnvironment()); }
  void Set(TSeriesKernelLevel l) {
    level = l;
    table = &TableOf(l);
  }
};

TChoice& Choice() {
  // A function-local static: built at the first call, with concurrent first callers waiting until
  // it is complete.
  static TChoice choice;
  return choice;
}

}  // namespace

TSeriesKernelLevel SeriesKernelLevel() { return Choice().level; }

// LevelFromEnvironment compares against these strings, so changing one changes what the
// environment variable accepts.
const char* SeriesKernelLevelName(TSeriesKernelLevel level) {
  switch (level) {
    case TSeriesKernelLevel::Plain:
      return "plain";
    case TSeriesKernelLevel::Baseline:
      return "baseline";
    case TSeriesKernelLevel::Avx2:
      return "avx2";
    case TSeriesKernelLevel::Avx512:
      return "avx512";
  }
  return "?";
}

bool SeriesKernelSupported(TSeriesKernelLevel level) { return ProcessorHas(level); }

TSeriesKernelLevel ChooseSeriesKernelLevel() {
  Choice().Set(LevelFromEnvironment());
  return Choice().level;
}

// No |b + c t| can exceed this sum: with MaxB 6, MaxC 100 and t = -2 every phase is within 206. A
// NaN t makes the comparison false and so takes the plain loop. The bound must cover every term
// passed, as the sums do not check it against the arrays.
bool TPhaseBound::Fast(double t) const { return MaxB + MaxC * std::fabs(t) < kSinCosLimit; }

double SumCos(const double* a, const double* b, const double* c, double t, std::size_t n, TPhaseBound bound) {
  return (bound.Fast(t) ? Choice().table : &kPlainTable)->SumCos(a, b, c, t, n);
}

void SumCosSin(const double* a, const double* ac, const double* b, const double* c, double t, std::size_t n,
               TPhaseBound bound, double& sumCos, double& sumSin) {
  (bound.Fast(t) ? Choice().table : &kPlainTable)->SumCosSin(a, ac, b, c, t, n, sumCos, sumSin);
}

double SumSinCos(const double* s, const double* co, const double* b, const double* c, double t, std::size_t n,
                 TPhaseBound bound) {
  return (bound.Fast(t) ? Choice().table : &kPlainTable)->SumSinCos(s, co, b, c, t, n);
}

double SumSin(const double* x, const double* b, const double* c, double t, std::size_t n, TPhaseBound bound) {
  return (bound.Fast(t) ? Choice().table : &kPlainTable)->SumSin(x, b, c, t, n);
}

// The phase is a quartic in t, which TPhaseBound cannot describe, hence the flag from the caller.
double SumSinPoly4(const double* x, const double* y0, const double* y1, const double* y2, const double* y3,
                   const double* y4, double t, std::size_t n, bool fast) {
  return (fast ? Choice().table : &kPlainTable)->SumSinPoly4(x, y0, y1, y2, y3, y4, t, n);
}

void SumCosSpans(const double* a, const double* b, const double* c, double t, const TTermSpan* spans, std::size_t n,
                 TPhaseBound bound, double* sumCos) {
  (bound.Fast(t) ? Choice().table : &kPlainTable)->SumCosSpans(a, b, c, t, spans, n, sumCos);
}

void SumCosSinSpans(const double* a, const double* ac, const double* b, const double* c, double t,
                    const TTermSpan* spans, std::size_t n, TPhaseBound bound, double* sumCos, double* sumSin) {
  (bound.Fast(t) ? Choice().table : &kPlainTable)->SumCosSinSpans(a, ac, b, c, t, spans, n, sumCos, sumSin);
}

void SinCosArray(const double* x, std::size_t n, double* s, double* c) {
  // Every argument within the fast reduction's reach (a NaN is not): one pass
  // of comparisons, which the compiler vectorises.
  bool fast = true;
  // Accumulated with &= rather than left early, to keep the loop free of branches. One argument
  // out of reach sends the whole array to the plain loop.
  for (std::size_t k = 0; k < n; ++k) fast &= std::fabs(x[k]) < kSinCosLimit;
  (fast ? Choice().table : &kPlainTable)->SinCosArray(x, n, s, c);
}
