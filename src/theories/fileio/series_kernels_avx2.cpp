#define NOCTURNIA_KERNEL_NS series_kernels_avx2
#include <cstddef>
#include "theories/fileio/series_kernels.inl"
