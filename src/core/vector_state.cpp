#include "core/vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define NOCTURNIA_X86_VECTOR_STATE 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

#ifdef NOCTURNIA_X86_VECTOR_STATE

// AVX usable: the processor has it and the system saves the YMM state
// (libgcc checks both).  Read once during static initialisation; a call made
// before that sees false and simply does nothing.
bool ProcessorHasAvx() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx");
}
const bool kHasAvx = ProcessorHasAvx();

// XGETBV with ECX = 1 (the XINUSE bitmap) needs OSXSAVE and CPUID.(0Dh,1):EAX[2].
bool ProcessorReportsStateInUse() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & (1u << 27))) return false;
  if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
  return (a & (1u << 2)) != 0;
}
const bool kReportsStateInUse = ProcessorReportsStateInUse();

// Compiled for AVX but only ever called when kHasAvx holds.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

#endif

}  // namespace

void ClearUpperVectorState() {
#ifdef NOCTURNIA_X86_VECTOR_STATE
  if (kHasAvx) ZeroUpper();
#endif
}

int UpperVectorStateInUse() {
#ifdef NOCTURNIA_X86_VECTOR_STATE
  if (!kHasAvx || !kReportsStateInUse) return -1;
  unsigned lo = 0, hi = 0;
  __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  // Bit 2: upper halves of YMM0-15; bit 6: upper halves of ZMM0-15.
  return (lo & ((1u << 2) | (1u << 6))) != 0 ? 1 : 0;
#else
  return -1;
#endif
}

bool DirtyUpperVectorState() {
#ifdef NOCTURNIA_X86_VECTOR_STATE
  if (!kHasAvx) return false;
  // Written as assembly: a compiler adds VZEROUPPER after its own 256-bit
  // code.  All ones into every YMM register (an AVX instruction, no AVX2
  // needed): some processors (AMD Zen) count the state clean again once VEX
  // code has zeroed the upper half of each register, and library VEX code
  // (libm) writes a few of them; Intel processors keep it dirty either way.
  __asm__ volatile(
      "vcmpps $15, %%ymm0, %%ymm0, %%ymm0\n\tvcmpps $15, %%ymm1, %%ymm1, %%ymm1\n\t"
      "vcmpps $15, %%ymm2, %%ymm2, %%ymm2\n\tvcmpps $15, %%ymm3, %%ymm3, %%ymm3\n\t"
      "vcmpps $15, %%ymm4, %%ymm4, %%ymm4\n\tvcmpps $15, %%ymm5, %%ymm5, %%ymm5\n\t"
      "vcmpps $15, %%ymm6, %%ymm6, %%ymm6\n\tvcmpps $15, %%ymm7, %%ymm7, %%ymm7\n\t"
      "vcmpps $15, %%ymm8, %%ymm8, %%ymm8\n\tvcmpps $15, %%ymm9, %%ymm9, %%ymm9\n\t"
      "vcmpps $15, %%ymm10, %%ymm10, %%ymm10\n\tvcmpps $15, %%ymm11, %%ymm11, %%ymm11\n\t"
      "vcmpps $15, %%ymm12, %%ymm12, %%ymm12\n\tvcmpps $15, %%ymm13, %%ymm13, %%ymm13\n\t"
      "vcmpps $15, %%ymm14, %%ymm14, %%ymm14\n\tvcmpps $15, %%ymm15, %%ymm15, %%ymm15" ::
          : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11",
            "xmm12", "xmm13", "xmm14", "xmm15");
  return true;
#else
  return false;
#endif
}
