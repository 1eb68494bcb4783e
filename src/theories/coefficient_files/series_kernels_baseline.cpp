// The series kernels for the machine's baseline vectors (SSE2 on x86-64).
#define NOCTURNIA_KERNEL_NS series_kernels_baseline
#define NOCTURNIA_VECTOR_BYTES 16
#define NOCTURNIA_FMA(a, b, c) ((a) * (b) + (c))
#define NOCTURNIA_KERNEL_FUSED 0
#include "theories/coefficient_files/series_kernels_impl.inl"
