// The series kernels for AVX2 with FMA (compiled with -mavx2 -mfma, entered
// only on processors that have both).
#include <immintrin.h>
#define NOCTURNIA_KERNEL_NS series_kernels_avx2
#define NOCTURNIA_VECTOR_BYTES 32
#define NOCTURNIA_FMA(a, b, c) _mm256_fmadd_pd(a, b, c)
#define NOCTURNIA_KERNEL_FUSED 1
#include "theories/coefficient_files/series_kernels_impl.inl"
