// Curving streams: a boss releases one shot every few Schedule calls, slots 1
// to 49 in turn (slot 0 is never armed). Every shot walks one step table by
// its own phase clock, whole pixels a frame, so the chain draws the same
// hooked curve in the air and the curve follows the boss as it moves. A shot
// is freed where it stands once it has passed the bottom of the field; it has
// no other exit, and the bomb leaves it alone.
#pragma once

#include <cstddef>

#include "enemies/shot_records.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

constexpr int kCurveStreamSlots = 50;

// While the phase clock lies in [from, to] (both ends in) the shot moves
// (dx, dy) whole pixels each frame; between and after the windows it stands.
struct CurveStep {
  float from, to;
  int dx, dy;
};

struct CurveTable {
  const CurveStep* steps;
  int count;
};
template <int N>
constexpr CurveTable StepTable(const CurveStep (&steps)[N]) {
  return {steps, N};
}

// The tables are written for streams that hook out to the left; the right
// stream of a pair takes every x step negated.
enum class CurveHand { kLeft, kRight };

// The counter counts Schedule calls: slot k is armed on the count period * k,
// and the count returns to 0 on period * slots.
struct CurveStreamGroup {
  CurveShotRecord* shots;
  int slots;
  int* counter;  // kept beside the owner's state
  ShotOwner owner;
  int x, y;         // from the owner's corner, truncated first
  int period;       // Schedule calls between two shots
  float clockRate;  // phase units a second
  CurveTable table;
  CurveHand hand;
  ShotPicture picture;  // drawn for the flying shots only
  ShipContact ship;     // only some bosses' streams kill
  ShotRules rules;
};

// They leave only below y 600 and outlive the bomb; the ship is hit with 10
// to 30 across by 20 to 30 down; the records carry no frame.
inline constexpr ShotRules kCurveRules = {kLeavesOnlyBelow, {10, 30, 20, 30}, OnBomb::kKeep, kFrameRandom10};

// Fifty slots: pool, counter, owner, spawn point, period, clock rate, hook
// table, hand, picture, contact with the ship.
template <std::size_t N>
constexpr CurveStreamGroup CurveStream(CurveShotRecord (&shots)[N], int& counter, ShotOwner owner, int x, int y,
                                       int period, float clockRate, CurveTable table, CurveHand hand,
                                       ShotPicture picture, ShipContact ship) {
  static_assert(N == kCurveStreamSlots, "fifty slots");
  return {shots, static_cast<int>(N), &counter, owner, x, y, period, clockRate, table, hand, picture,
          ship,  kCurveRules};
}

void ScheduleCurveStream(const CurveStreamGroup& group);
// Arms `slot` at the owner's point if it is free.
void SpawnCurveShot(const CurveStreamGroup& group, int slot);
void MoveCurveStream(const CurveStreamGroup& group);
void DrawCurveStream(const CurveStreamGroup& group);
