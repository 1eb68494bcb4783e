#include "theories/fileio/series_kernels.h"

#include <cmath>

namespace series_kernels_base {
void SinCosOfLinear(const double* b, const double* c, double t, std::size_t n, double* s, double* co);
void SinCosOfArray(const double* x, std::size_t n, double* s, double* co);
}  // namespace series_kernels_base

#if NOCTURNIA_HAVE_AVX2_KERNELS
namespace series_kernels_avx2 {
void SinCosOfLinear(const double* b, const double* c, double t, std::size_t n, double* s, double* co);
void SinCosOfArray(const double* x, std::size_t n, double* s, double* co);
}  // namespace series_kernels_avx2
#endif

namespace {

using TLinearKernel = void (*)(const double*, const double*, double, std::size_t, double*, double*);
using TArrayKernel = void (*)(const double*, std::size_t, double*, double*);

struct TKernels {
  TLinearKernel linear = &series_kernels_base::SinCosOfLinear;
  TArrayKernel array = &series_kernels_base::SinCosOfArray;
  TKernels() {
#if NOCTURNIA_HAVE_AVX2_KERNELS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) {
      linear = &series_kernels_avx2::SinCosOfLinear;
      array = &series_kernels_avx2::SinCosOfArray;
    }
#endif
  }
};

const TKernels& Kernels() {
  static const TKernels kernels;
  return kernels;
}

}  // namespace

void SinCosOfLinear(const double* b, const double* c, double t, std::size_t n, double* s, double* co) {
  Kernels().linear(b, c, t, n, s, co);
}

void SinCosOfArray(const double* x, std::size_t n, double* s, double* co) { Kernels().array(x, n, s, co); }

void SinCosOfLinearExact(const double* b, const double* c, double t, std::size_t n, double* s, double* co) {
  for (std::size_t k = 0; k < n; ++k) {
    const double phi = b[k] + c[k] * t;
    s[k] = std::sin(phi);
    co[k] = std::cos(phi);
  }
}
