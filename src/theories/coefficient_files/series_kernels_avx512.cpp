// The series kernels for AVX-512 (compiled with -mavx512f -mfma, entered
// only on processors that have AVX-512F).
#include <immintrin.h>
#define NOCTURNIA_KERNEL_NS series_kernels_avx512
#define NOCTURNIA_VECTOR_BYTES 64
#define NOCTURNIA_FMA(a, b, c) _mm512_fmadd_pd(a, b, c)
#define NOCTURNIA_KERNEL_FUSED 1
// The first n < 8 lanes from p, the others zero.
#define NOCTURNIA_LOAD_TAIL(p, n) ((VD)_mm512_maskz_loadu_pd((__mmask8)((1u << (n)) - 1u), p))
#define NOCTURNIA_SELECT_BY_SIGN(m, a, b) \
  ((VD)_mm512_mask_blend_pd(_mm512_test_epi64_mask((__m512i)(m), (__m512i)(m)), (__m512d)(a), (__m512d)(b)))
#include "theories/coefficient_files/series_kernels_impl.inl"
