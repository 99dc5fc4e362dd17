// The vector lanes a program may use, asked once when it runs: the keyed
// blits and the effects take a wider path only where these say yes, and give
// the same pixels either way. Elsewhere than x86-64 there is only the plain
// path.
#pragma once

// The lane paths, each wider than the one before: plain code (SSE2 on
// x86-64), AVX2, and AVX-512 F and BW ("wide": all that wide regions are
// compiled for, see LANES_WIDE below).
enum class LanePath { kPlain, kAvx2, kWide };
// "plain", "avx2", "wide": the names SHOOTER_LANES takes.
const char* LanePathName(LanePath path);

// The widest path this machine and its operating system offer.
LanePath MachineLanePath();
// The widest path this program may take: the machine's, narrowed (never
// widened) by SHOOTER_LANES=plain|avx2|wide, which is read once, the first
// time a path is asked for. A name it does not know is said on stderr and
// changes nothing.
LanePath ProgramLanePath();

// Whether the effects may take the AVX2 and the AVX-512 paths now: the
// program's paths, less those the tests switch off to check a narrower one on
// the same machine.
bool HasAvx2();
void AllowAvx2(bool allow);
bool HasWideLanes();
void AllowWideLanes(bool allow);
// The widest of them.
LanePath LanePathInUse();

// The calls sent down each wider path since the program started: every place
// that picks a path counts a call it sends down the AVX2 or the wide path, on
// the line that takes it (the plain path is not counted). The tests and
// playtest read from these which paths really ran, not which were allowed.
void CountLanePath(LanePath path);
long long LanePathCalls(LanePath path);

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
