// The series kernels for AVX-512 (compiled with -mavx512f -mfma, entered
// only on processors that have AVX-512F).
#include <immintrin.h>
#define NOCTURNIA_KERNEL_NS series_kernels_avx512
#define NOCTURNIA_VECTOR_BYTES 64
#define NOCTURNIA_FMA(a, b, c) _mm512_fmadd_pd(a, b, c)
#define NOCTURNIA_KERNEL_FUSED 1
#include "theories/coefficient_files/series_kernels_impl.inl"
