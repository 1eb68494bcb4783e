// The vector series kernels built with eight lanes out of pairs of AVX2
// vectors: the lane count of the AVX-512 build on any processor with AVX2,
// so that the eight-lane loops, tails and sums of lanes run in the tests
// where no AVX-512 processor is at hand (compiled with -mavx2 -mfma).
#include <immintrin.h>

// a * b + c, fused, four lanes at a time.
template <class V>
inline V FmaByHalves(V a, V b, V c) {
  typedef double V4 __attribute__((vector_size(32)));
  const V4 lo = _mm256_fmadd_pd(__builtin_shufflevector(a, a, 0, 1, 2, 3), __builtin_shufflevector(b, b, 0, 1, 2, 3),
                                __builtin_shufflevector(c, c, 0, 1, 2, 3));
  const V4 hi = _mm256_fmadd_pd(__builtin_shufflevector(a, a, 4, 5, 6, 7), __builtin_shufflevector(b, b, 4, 5, 6, 7),
                                __builtin_shufflevector(c, c, 4, 5, 6, 7));
  return __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7);
}

#define NOCTURNIA_KERNEL_NS series_kernels_wide8
#define NOCTURNIA_VECTOR_BYTES 64
#define NOCTURNIA_FMA(a, b, c) FmaByHalves(a, b, c)
#define NOCTURNIA_KERNEL_FUSED 1
#include "theories/coefficient_files/series_kernels_impl.inl"
