#define NOCTURNIA_KERNEL_NS series_kernels_base
#include <cstddef>
#include "theories/fileio/series_kernels.inl"
