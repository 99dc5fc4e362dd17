/*
 * Wide lanes are used only when the CPU has AVX-512 F, BW and VBMI, probed once, and
 * AllowWideLanes still allows them.
 */
#include "engine/wide_walk.h"

#include "engine/state.h"

GAME_STATE bool WideLanesAllowed = true;

bool HasWideLanes() {
  static const bool present = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi");
  }();
  return present && WideLanesAllowed;
}

void AllowWideLanes(bool allow) { WideLanesAllowed = allow; }
