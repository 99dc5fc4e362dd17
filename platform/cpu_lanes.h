// What this processor's vector lanes can do, asked once when the program
// runs: the keyed blits and the effects take a faster path only where these
// say yes, and give the same pixels either way. Tests switch a path off to check the baseline one
// on the same machine. Elsewhere than x86-64 every answer is no.
#pragma once

// AVX2: eight 32-bit lanes (keyed rows, blur, rotate, displace).
bool HasAvx2();
void AllowAvx2(bool allow);

// AVX-512 F and BW, all that wide regions are compiled for (LANES_WIDE
// below): keyed rows and the effects' 16- and 32-lane walks.
bool HasWideLanes();
void AllowWideLanes(bool allow);

// Lane paths are written in lane regions: the code between LANES_AVX2 (or
// LANES_WIDE: AVX-512 F and BW) and LANES_END is compiled for that set, and
// runs only where the checks above say yes. See "Lane paths" in
// CONTRIBUTING.md. GCC 12's AVX-512 intrinsics start from self-initialised
// "undefined" vectors and then warn that they may be used uninitialised: in a
// wide region, and only there, that warning is off.
#if defined(__clang__)
#define LANES_AVX2 _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define LANES_WIDE _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx512bw\"))), apply_to = function)")
#define LANES_END _Pragma("clang attribute pop")
#else
#define LANES_AVX2 _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")") _Pragma("GCC diagnostic push")
#define LANES_WIDE                                                                                       \
  _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx512bw\")") _Pragma("GCC diagnostic push") \
      _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define LANES_END _Pragma("GCC diagnostic pop") _Pragma("GCC pop_options")
#endif
// The small helpers of a lane walk, inlined so that its vectors stay in registers.
#define LANE_INLINE __attribute__((always_inline)) inline
