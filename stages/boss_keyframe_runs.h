// Keyframe runs that several bosses share, and the joining of runs into one
// table in order. Every clock value below is the boss's own move clock.
#pragma once

#include "stages/boss_body.h"

template <int N>
struct KeyframeTable {
  BossKeyframe rows[N];
};

template <int N>
constexpr void AppendRun(BossKeyframe* rows, int& next, const BossKeyframe (&run)[N]) {
  for (int i = 0; i < N; ++i) rows[next++] = run[i];
}

// The runs one after another, in the order given.
template <int... Ns>
constexpr KeyframeTable<(Ns + ...)> JoinRuns(const BossKeyframe (&... runs)[Ns]) {
  KeyframeTable<(Ns + ...)> table = {};
  int next = 0;
  (AppendRun(table.rows, next, runs), ...);
  return table;
}

// A sway right, left and right again from clock 162 to 200.
inline constexpr BossKeyframe kSwayRun[] = {
    {AtLeast(162), AtMost(171), Velocity(80, 0)},
    {AtLeast(172), AtMost(190), Velocity(-80, 0)},
    {AtLeast(191), AtMost(200), Velocity(80, 0)},
};

// A diamond of four 10-step legs after clock `start`: down right, up left,
// down left, up right.
constexpr KeyframeTable<4> DiamondAfter(float start) {
  return {{
      {AtLeast(start + 1), AtMost(start + 10), Velocity(100, 50)},
      {AtLeast(start + 11), AtMost(start + 20), Velocity(-100, -50)},
      {AtLeast(start + 21), AtMost(start + 30), Velocity(-100, 50)},
      {AtLeast(start + 31), AtMost(start + 40), Velocity(100, -50)},
  }};
}
// The diamond that follows the sway, clock 201 to 240.
inline constexpr KeyframeTable<4> kDiamondRun = DiamondAfter(200);
