// The sine-cosine loops of the series evaluations, over whole blocks of
// terms.  Built for AVX2 and for the x86-64 baseline (or the machine's
// baseline elsewhere) and chosen once at run time; both builds are compiled
// without floating-point contraction, so they give the same bits.
#pragma once

#include <cstddef>

// For k < n: phi = b[k] + c[k] * t; s[k] = sin phi, co[k] = cos phi.  The
// arguments must stay below kSinCosLimit (callers check with the largest
// |b| and |c| of their tables and take SinCosOfLinearExact otherwise).
void SinCosOfLinear(const double* b, const double* c, double t, std::size_t n, double* s, double* co);

// For k < n: s[k] = sin x[k], co[k] = cos x[k], |x[k]| < kSinCosLimit.
void SinCosOfArray(const double* x, std::size_t n, double* s, double* co);

// The same with the library functions, for arguments of any size.
void SinCosOfLinearExact(const double* b, const double* c, double t, std::size_t n, double* s, double* co);
