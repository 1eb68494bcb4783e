// Body of the series kernels, compiled once per instruction set.
#include "theories/fileio/fast_sincos.h"

namespace NOCTURNIA_KERNEL_NS {

void SinCosOfLinear(const double* b, const double* c, double t, std::size_t n, double* s, double* co) {
  for (std::size_t k = 0; k < n; ++k) FastSinCos(b[k] + c[k] * t, s[k], co[k]);
}

void SinCosOfArray(const double* x, std::size_t n, double* s, double* co) {
  for (std::size_t k = 0; k < n; ++k) FastSinCos(x[k], s[k], co[k]);
}

}  // namespace NOCTURNIA_KERNEL_NS
