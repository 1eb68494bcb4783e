// The upper halves of the processor's vector registers, as our numeric code
// meets them when it takes over from foreign code.
//
// Our numeric code is built for the x86-64 baseline: its double arithmetic is
// SSE without the VEX prefix.  When code running before it has used 256- or
// 512-bit registers and returned without VZEROUPPER, the upper halves stay
// marked in use and non-VEX SSE instructions pay for merging them until the
// next VZEROUPPER: on an Intel Xeon with AVX-512 the projection of a point
// ran nine times slower; on AMD Zen 5 the conversions and roundings run four
// to five times slower.  Qt's AVX2 span fill, behind
// QImage::fill and the painter's solid lines and rectangles, returns so.
// The entries of our hot paths (a map redraw, each projection batch, the
// event searches, the evaluation service, the report sink) call
// ClearUpperVectorState() first.  It changes no value our code computes:
// VZEROUPPER keeps the low 128 bits that SSE code uses, and the upper halves
// hold nothing of ours (every vector register is caller-saved).
#pragma once

// Marks the upper halves of the vector registers unused (VZEROUPPER) on
// processors with AVX; does nothing on others, which never execute an AVX
// instruction here.  Costs a call, a test of a flag read once at start-up and
// about one cycle.
void ClearUpperVectorState();

// Whether the upper halves are marked in use, as the processor reports it
// (XGETBV with ECX = 1: the AVX and ZMM_Hi256 bits of XINUSE): 1 in use,
// 0 clean, -1 when the processor cannot tell.  For tests and benchmarks.
int UpperVectorStateInUse();

// For tests and benchmarks: leaves the upper halves in use, as foreign code
// that skips VZEROUPPER does (writes all ones into every 256-bit register;
// all of them are caller-saved).  Returns false and does nothing without AVX.
bool DirtyUpperVectorState();
