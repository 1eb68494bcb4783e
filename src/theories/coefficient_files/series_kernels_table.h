// The entries of one build of the vector series kernels (see
// series_kernels.h); each instruction set's file defines one table.
#pragma once

#include <cstddef>

#include "theories/coefficient_files/series_kernels.h"

// The entries take no TPhaseBound: the public functions have already tested it, and a vector entry
// must be called only with phases below kSinCosLimit. Tables may be filled by position, so
// reordering members means reordering every such initialiser.
struct TSeriesKernelTable {
  double (*SumCos)(const double* a, const double* b, const double* c, double t, std::size_t n);
  void (*SumCosSin)(const double* a, const double* ac, const double* b, const double* c, double t, std::size_t n,
                    double& sumCos, double& sumSin);
  double (*SumSinCos)(const double* s, const double* co, const double* b, const double* c, double t,
                      std::size_t n);
  double (*SumSin)(const double* x, const double* b, const double* c, double t, std::size_t n);
  double (*SumSinPoly4)(const double* x, const double* y0, const double* y1, const double* y2, const double* y3,
                        const double* y4, double t, std::size_t n);
  void (*SinCosArray)(const double* x, std::size_t n, double* s, double* c);
  void (*SumCosSpans)(const double* a, const double* b, const double* c, double t, const TTermSpan* spans,
                      std::size_t n, double* sumCos);
  void (*SumCosSinSpans)(const double* a, const double* ac, const double* b, const double* c, double t,
                         const TTermSpan* spans, std::size_t n, double* sumCos, double* sumSin);
};

namespace series_kernels_baseline {
// A const at namespace scope is local to its file by default; extern makes this name refer to the
// one defined elsewhere.
extern const TSeriesKernelTable kTable;
}
namespace series_kernels_avx2 {
// TableOf refers to this table and the AVX-512 one only under NOCTURNIA_HAVE_X86_KERNELS, so other
// builds link without them.
extern const TSeriesKernelTable kTable;
}
namespace series_kernels_avx512 {
extern const TSeriesKernelTable kTable;
}
