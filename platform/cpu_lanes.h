// The vector lanes a program may use, asked once when it runs: the keyed
// blits and the effects take a wider path only where these say yes, and give
// the same pixels either way. Elsewhere than x86-64 there is only the plain
// path.
#pragma once
#include <atomic>

// The lane paths, each wider than the one before: plain code (SSE2 on
// x86-64), AVX2, and AVX-512 F and BW ("wide": all that wide regions are
// compiled for, see LANES_WIDE below).
enum class LanePath { kPlain, kAvx2, kWide };
inline constexpr LanePath kLanePaths[] = {LanePath::kPlain, LanePath::kAvx2, LanePath::kWide};
inline constexpr int kLanePathCount = static_cast<int>(sizeof kLanePaths / sizeof kLanePaths[0]);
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

// The wider paths a walk has: most have both, a few only one of them.
struct LanePaths {
  bool avx2, wide;
};
inline constexpr LanePaths kBothLanePaths{true, true}, kAvx2LanePath{true, false}, kWideLanePath{false, true};

// The places whose lane walks count their calls, each apart: a test of one
// walk reads its own place's counts, so another walk in the same test (a
// keyed blit beside an effect, the rotations' tables beside their runs)
// cannot stand in for it.
enum class LanePlace {
  kKeyedRows,       // keyed blits and CopyRowKeyed (platform/surface_blit.cpp)
  kPixelWidening,   // RGB565 to 32-bit pixels for presenting (platform/pixel_expand.cpp)
  kBlur,            // engine/effects/blur_lanes.h
  kGlow,            // engine/effects/glow_lanes.h
  kWarp,            // the warp's terms (engine/effects/warp_lanes.h)
  kDisplace,        // engine/effects/displace.cpp
  kPolarMap,        // engine/effects/polar_map.cpp
  kRotationTables,  // the rotated blits' axis tables (engine/effects/rotate_wide.cpp)
  kRotationRuns,    // the rotated blits' runs (rotate_avx2.cpp, rotate_wide.cpp)
  kBlends,          // the keyed blends and the smoothing (engine/effects/blend_walk.h)
  kWeightBlends,    // alpha, the colour scales and their ramps (weight_blends.cpp)
  kCount,           // not a place: how many there are, for the rows and the counts below
};
inline constexpr int kLanePlaceCount = static_cast<int>(LanePlace::kCount);

// Each place's name and the wider paths its code has, in the order above.
struct LanePlaceRow {
  LanePlace place;
  const char* name;
  LanePaths paths;
};
inline constexpr LanePlaceRow kLanePlaceRows[] = {
    {LanePlace::kKeyedRows, "keyed rows", kBothLanePaths},
    {LanePlace::kPixelWidening, "pixel widening", kAvx2LanePath},
    {LanePlace::kBlur, "blur", kBothLanePaths},
    {LanePlace::kGlow, "glow", kBothLanePaths},
    {LanePlace::kWarp, "warp terms", kBothLanePaths},
    {LanePlace::kDisplace, "displacement", kBothLanePaths},
    {LanePlace::kPolarMap, "polar map", kBothLanePaths},
    {LanePlace::kRotationTables, "rotation tables", kWideLanePath},
    {LanePlace::kRotationRuns, "rotation runs", kBothLanePaths},
    {LanePlace::kBlends, "blends", kWideLanePath},
    {LanePlace::kWeightBlends, "weight blends", kWideLanePath},
};
constexpr bool LanePlaceRowsInOrder() {
  for (int i = 0; i < kLanePlaceCount; ++i) {
    if (static_cast<int>(kLanePlaceRows[i].place) != i) return false;
  }
  return true;
}
static_assert(static_cast<int>(sizeof kLanePlaceRows / sizeof kLanePlaceRows[0]) == kLanePlaceCount &&
                  LanePlaceRowsInOrder(),
              "kLanePlaceRows lists every place once, in the order of LanePlace");
inline const LanePlaceRow& LanePlaceOf(LanePlace place) { return kLanePlaceRows[static_cast<int>(place)]; }

// The calls sent down each wider path at each place since the program
// started. A lane walk's entry, compiled in its lane region, counts its own
// set's path, once a call of that entry (a blit's row, an effect's call, a
// batch of runs; never a pixel): so a count says that set's code ran, not
// that a branch chose it. The plain path is not counted (a lane header's
// plain copy calls this too, and nothing is counted). The tests and playtest
// read from these which paths really ran, not which were allowed.
// Written from the main thread only (the one that draws; the threads that
// read pictures and fonts or build the synthesiser run no lane code): relaxed
// atomics, so that any thread may read them whole, bumped inline by a load
// and a store, not a call nor a locked add, which would cost as much as a
// short row's walk.
namespace lane_counts {
// Counts of the tests and of playtest, not game state.
inline std::atomic<long long> calls[kLanePlaceCount][kLanePathCount];
}  // namespace lane_counts
inline void CountLanePath(LanePlace place, LanePath path) {
  if (path == LanePath::kPlain) return;
  std::atomic<long long>& calls = lane_counts::calls[static_cast<int>(place)][static_cast<int>(path)];
  calls.store(calls.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
inline long long LanePathCalls(LanePlace place, LanePath path) {
  return lane_counts::calls[static_cast<int>(place)][static_cast<int>(path)].load(std::memory_order_relaxed);
}
// Over every place.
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
// The path of the region a lane header's copy is compiled in (each_lane_set.h
// puts the wider copies in namespaces avx2 and wide): the copy finds its own
// by ordinary lookup, so it counts the set it was compiled for, whoever calls it.
inline constexpr LanePath kLaneRegionPath = LanePath::kPlain;
namespace avx2 {
inline constexpr LanePath kLaneRegionPath = LanePath::kAvx2;
}  // namespace avx2
namespace wide {
inline constexpr LanePath kLaneRegionPath = LanePath::kWide;
}  // namespace wide
// The small helpers of a lane walk, inlined so that its vectors stay in registers.
#define LANE_INLINE __attribute__((always_inline)) inline
