// The upper halves of the processor's vector registers, as our numeric code
// meets them when it takes over from foreign code.
//
// Our numeric code is built for the x86-64 baseline: its double arithmetic is
// SSE without the VEX prefix.  When code running before it (a library of the
// windowing system, its drawing helpers) has used 256- or 512-bit registers
// and returned without VZEROUPPER, the upper halves stay marked in use, and
// on many processors every non-VEX SSE instruction then pays for merging
// them: several times slower arithmetic until the next VZEROUPPER.  The
// entries of our hot paths (map layers, event searches, the evaluation
// service, the report loops) call ClearUpperVectorState() first.  It changes
// no value our code computes: the lower 128 bits, which SSE code uses, are
// kept, and the upper halves hold nothing of ours.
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
// that skips VZEROUPPER does (writes one 256-bit register that no compiled
// code of ours relies on).  Returns false and does nothing without AVX.
bool DirtyUpperVectorState();
