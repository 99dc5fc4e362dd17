#include "platform/cpu_lanes.h"

namespace {

#if defined(__x86_64__)
bool MachineAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
bool MachineWideLanes() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
}
#else
bool MachineAvx2() { return false; }
bool MachineWideLanes() { return false; }
#endif

// Facts of the machine and switches of the tests, not game state: putting the
// game back to its start leaves them as they are.
bool avx2Allowed = true;
bool wideLanesAllowed = true;

}  // namespace

bool HasAvx2() {
  static const bool present = MachineAvx2();
  return present && avx2Allowed;
}

void AllowAvx2(bool allow) { avx2Allowed = allow; }

bool HasWideLanes() {
  static const bool present = MachineWideLanes();
  return present && wideLanesAllowed;
}

void AllowWideLanes(bool allow) { wideLanesAllowed = allow; }
