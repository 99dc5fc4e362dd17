// What every enemy and boss shot group shares: where a freed shot goes, when a
// shot has left the field or is cleared by the bomb, when it kills the ship,
// and how its cycle timers count.
#pragma once

#include "engine/layout.h"
#include "game/shot_parking.h"

// The right-hand exit bound of a group. Both are the field's edge (440) in the
// windowed build; in the full-screen build some groups leave at the screen's
// edge (800), the others at the shifted field's edge (620).
enum class RightEdge { kScreen, kField };

constexpr float RightBound(RightEdge edge, bool fullScreen) {
  if (!fullScreen) return 440.0f;
  return edge == RightEdge::kScreen ? 800.0f : 620.0f;
}

// Which bounds a group tests besides the bottom one.
enum class SideBounds { kTested, kNone };  // kNone: drops and columns fall on unseen beside the field
enum class TopBound { kTested, kNone };    // kNone: the boss's falling sets and spreads leave only at the bottom

// A shot is gone once its top-left corner lies strictly beyond a bound: below
// y 600, above y + margin < 0 and, in groups with side bounds, left of
// x + margin < 0 or right of the group's right bound. The left and top bounds
// are the same in both builds.
struct FieldExit {
  float margin;
  SideBounds sides;
  RightEdge right;
  TopBound top;
};
// Below, above or to either side.
constexpr FieldExit LeavesAnySide(float margin, RightEdge right) {
  return {margin, SideBounds::kTested, right, TopBound::kTested};
}
// Below or above only.
constexpr FieldExit LeavesAboveOrBelow(float margin) {
  return {margin, SideBounds::kNone, RightEdge::kField, TopBound::kTested};
}
// Below only.
constexpr FieldExit kLeavesOnlyBelow = {0, SideBounds::kNone, RightEdge::kField, TopBound::kNone};

// The ship is hit when x - PlayerX lies in [left, right] and y - PlayerY in
// [top, bottom], all four bounds inclusive, (x, y) being the shot's corner.
struct PlayerBox {
  float left, right, top, bottom;
};

enum class OnBomb { kClear, kKeep };

// Whether a group's shots are tested against the ship at all.
enum class ShipContact { kKills, kPassesOver };

// Where a freed shot goes: to the parked position, or (some boss families)
// nowhere: it stays where it was freed, undrawn but still tested.
enum class FreedShots { kParked, kLeftInPlace };

struct ShotRules {
  FieldExit exit;
  PlayerBox box;
  OnBomb bomb;                                      // kClear: every shot is freed while BombActive is 1
  FrameRule resetFrame;                             // the animation frame the stage reset gives each slot
  HeadingRule resetHeading = kHeadingThreeDegrees;  // the heading it gives records that fly along one
};

bool LeftField(float x, float y, const FieldExit& exit);
// Left the field, or cleared by the running bomb.
bool Cleared(float x, float y, const ShotRules& rules);

// Tested only while the ship lives: the first hit of a frame clears
// PlayerAlive and so ends that frame's tests. The shot is not used up.
void HitShipIfTouching(float x, float y, const PlayerBox& box);

// A freed slot waits at the parked position, outside every blit and box.
template <class Record>
void ParkShot(Record& shot) {
  shot.active = 0;
  shot.x = kParkedX;
  shot.y = kParkedY;
}

// The end of a shot's step in most families: parked once it has left the
// field or the bomb clears it, then tested against the ship.
template <class Record>
void ClearOrHit(Record& shot, const ShotRules& rules) {
  if (Cleared(shot.x, shot.y, rules)) ParkShot(shot);
  HitShipIfTouching(shot.x, shot.y, rules.box);
}

// Incremented before it is compared with the keys; returns to `restart` on
// the call that reaches `wrap`, so a key at or above the wrap never fires.
constexpr int AdvanceCycle(int timer, int wrap, int restart) { return timer + 1 >= wrap ? restart : timer + 1; }
