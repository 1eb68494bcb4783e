// The series kernels for AVX2 with FMA (compiled with -mavx2 -mfma, entered
// only on processors that have both).
#include <immintrin.h>
#define NOCTURNIA_KERNEL_NS series_kernels_avx2
#define NOCTURNIA_VECTOR_BYTES 32
#define NOCTURNIA_FMA(a, b, c) _mm256_fmadd_pd(a, b, c)
#define NOCTURNIA_KERNEL_FUSED 1
// The first n < 4 lanes from p, the others zero (lane i is loaded when n > i).
#define NOCTURNIA_LOAD_TAIL(p, n)                                                                        \
  ((VD)_mm256_maskload_pd(p, _mm256_cmpgt_epi64(_mm256_set1_epi64x((long long)(n)),                     \
                                                _mm256_setr_epi64x(0, 1, 2, 3))))
#define NOCTURNIA_SELECT_BY_SIGN(m, a, b) ((VD)_mm256_blendv_pd((__m256d)(a), (__m256d)(b), (__m256d)(m)))
#include "theories/coefficient_files/series_kernels_impl.inl"
