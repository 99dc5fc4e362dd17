// What this processor's vector lanes can do, asked once when the program
// runs: the keyed blits and the effects take a faster path only where these
// say yes, and give the same pixels either way. Tests switch a path off to check the baseline one
// on the same machine. Elsewhere than x86-64 every answer is no.
#pragma once

// AVX2: eight 32-bit lanes (keyed rows, blur, rotate, displace).
bool HasAvx2();
void AllowAvx2(bool allow);

// AVX-512 F, BW and VBMI: keyed rows and the 32-pixel walks of wide_walk.h.
bool HasWideLanes();
void AllowWideLanes(bool allow);

// Compiles the functions between LANES_BEGIN("avx2") and LANES_END for that
// instruction set; they run only where the checks above say yes.
#define LANES_PRAGMA(text) _Pragma(#text)
// The small helpers of a lane walk, inlined into the set they are built for.
#define LANE_INLINE __attribute__((always_inline)) inline
#if defined(__clang__)
#define LANES_BEGIN(isa) LANES_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define LANES_END LANES_PRAGMA(clang attribute pop)
#else
#define LANES_BEGIN(isa) LANES_PRAGMA(GCC push_options) LANES_PRAGMA(GCC target(isa))
#define LANES_END LANES_PRAGMA(GCC pop_options)
#endif
