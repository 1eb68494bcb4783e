// The series kernels for the machine's baseline vectors (SSE2 on x86-64).
#define NOCTURNIA_KERNEL_NS series_kernels_baseline
#define NOCTURNIA_VECTOR_BYTES 16
#define NOCTURNIA_FMA(a, b, c) ((a) * (b) + (c))
#define NOCTURNIA_KERNEL_FUSED 0
#if defined(__SSE2__)
#include <emmintrin.h>
// The sign bit of each 64-bit lane spread over the lane (SSE2 has no 64-bit
// arithmetic shift or comparison), then the lanes chosen by and / and-not / or.
#define NOCTURNIA_SELECT_BY_SIGN(m, a, b)                                                                \
  ((VD)_mm_or_pd(_mm_and_pd(_mm_castsi128_pd(_mm_shuffle_epi32(_mm_srai_epi32((__m128i)(m), 31), 0xF5)), \
                            (__m128d)(b)),                                                             \
                 _mm_andnot_pd(_mm_castsi128_pd(_mm_shuffle_epi32(_mm_srai_epi32((__m128i)(m), 31), 0xF5)), \
                               (__m128d)(a))))
#endif
#include "theories/coefficient_files/series_kernels_impl.inl"
