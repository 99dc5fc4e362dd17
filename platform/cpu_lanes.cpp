#include "platform/cpu_lanes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

LanePath Machine() {
#if defined(__x86_64__)
  // The answers take in whether the operating system saves the wider
  // registers too (the runtime asks XGETBV).
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return LanePath::kWide;
  if (__builtin_cpu_supports("avx2")) return LanePath::kAvx2;
#endif
  return LanePath::kPlain;
}

// The machine's path, narrowed by SHOOTER_LANES; never widened.
LanePath Switched(LanePath machine) {
  const char* name = std::getenv("SHOOTER_LANES");
  if (name == nullptr) return machine;
  for (LanePath path : kLanePaths) {
    if (std::strcmp(name, LanePathName(path)) == 0) return std::min(path, machine);
  }
  std::fprintf(stderr, "SHOOTER_LANES=%s is not plain, avx2 or wide: the machine's lanes are used\n", name);
  return machine;
}

// Switches of the tests, not game state: putting the game back to its start
// leaves them as they are.
bool avx2Allowed = true;
bool wideLanesAllowed = true;

}  // namespace

const char* LanePathName(LanePath path) {
  switch (path) {
    case LanePath::kAvx2:
      return "avx2";
    case LanePath::kWide:
      return "wide";
    case LanePath::kPlain:
      break;
  }
  return "plain";
}

LanePath MachineLanePath() {
  static const LanePath path = Machine();
  return path;
}

LanePath ProgramLanePath() {
  static const LanePath path = Switched(MachineLanePath());
  return path;
}

bool HasAvx2() { return ProgramLanePath() >= LanePath::kAvx2 && avx2Allowed; }

void AllowAvx2(bool allow) { avx2Allowed = allow; }

bool HasWideLanes() { return ProgramLanePath() == LanePath::kWide && wideLanesAllowed; }

void AllowWideLanes(bool allow) { wideLanesAllowed = allow; }

LanePath LanePathInUse() {
  return HasWideLanes() ? LanePath::kWide : HasAvx2() ? LanePath::kAvx2 : LanePath::kPlain;
}

long long LanePathCalls(LanePath path) {
  long long calls = 0;
  for (const LanePlaceRow& row : kLanePlaceRows) calls += LanePathCalls(row.place, path);
  return calls;
}
