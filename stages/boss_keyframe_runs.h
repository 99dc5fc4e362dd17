// Keyframe runs that several bosses share, and the joining of runs into one
// table in order. Every clock value below is the boss's own move clock.
#pragma once

#include "enemies/boss_body.h"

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

// A diamond from clock 201 to 240: down right, up left, down left, up right.
inline constexpr BossKeyframe kDiamondRun[] = {
    {AtLeast(201), AtMost(210), Velocity(100, 50)},
    {AtLeast(211), AtMost(220), Velocity(-100, -50)},
    {AtLeast(221), AtMost(230), Velocity(-100, 50)},
    {AtLeast(231), AtMost(240), Velocity(100, -50)},
};
