// The boss body: every boss of every stage is one row of it. The row holds
// what the boss shows and how it moves and dies; its info row (state, flyby,
// explosion records, lock points) holds the storage the row works on.
//
// Move runs the keyframe table on the clock's new value; Draw shows the body,
// the burning spots and the lock sights. The defeat, which the stage frame
// runs right after Draw, acts only once the hit points are 0 or less:
// explosions and the explosion sound every call, the music stopped inside its
// window, and once the defeat clock has passed its end both resets and the
// transition into the scene the stage hands it.
#pragma once

#include <cstddef>

#include "enemies/boss_info.h"
#include "game/asset_table.h"

// A picture of one or more cells of one size side by side; a picture of the
// table is one cell of its whole size.
struct BossPicture {
  constexpr BossPicture(const int* handle, int width, int height) : handle(handle), width(width), height(height) {}
  constexpr BossPicture(const assets::AssetRow& picture) : BossPicture(picture.handle, picture.width, picture.height) {}
  const int* handle;  // filled by the asset loader; a handle never loaded draws object 0
  int width, height;
};

// The flyby picture of a boss that has none: its keyframes never show it.
constexpr BossPicture kNoFlyby = {nullptr, 0, 0};

// One end of a keyframe's range of the move clock: AtLeast or Above below,
// AtMost or Below above.
enum class EndValue { kInside, kOutside };
struct ClockEnd {
  float value;
  EndValue end;  // whether the value itself lies in the range
};
constexpr ClockEnd AtLeast(float value) { return {value, EndValue::kInside}; }
constexpr ClockEnd Above(float value) { return {value, EndValue::kOutside}; }
constexpr ClockEnd AtMost(float value) { return {value, EndValue::kInside}; }
constexpr ClockEnd Below(float value) { return {value, EndValue::kOutside}; }

enum class KeyAction {
  kFlybyAt,     // draw the flyby where it is, then put it at (x, y) rising at `speed`
  kFlybyRises,  // draw the flyby, hold it at x and raise it; park it once above y
  kPlaceAt,     // the boss stands at (x, y)
  kVelocity,    // the boss moves at (x, y) px/s
};

struct KeyMove {
  KeyAction action;
  float x, y;
  float speed;
};
constexpr KeyMove FlybyAt(float x, float y, float speed) { return {KeyAction::kFlybyAt, x, y, speed}; }
constexpr KeyMove FlybyRises(float x, float parkAbove) { return {KeyAction::kFlybyRises, x, parkAbove, 0}; }
constexpr KeyMove PlaceAt(float x, float y) { return {KeyAction::kPlaceAt, x, y, 0}; }
constexpr KeyMove Velocity(float vx, float vy) { return {KeyAction::kVelocity, vx, vy, 0}; }

// Every keyframe whose range holds the clock's new value acts, in table order.
struct BossKeyframe {
  ClockEnd from, to;
  KeyMove move;
};

struct KeyframeList {
  const BossKeyframe* rows;
  int count;
  float loopAt, loopTo;  // tested last: a clock at or past loopAt goes back to loopTo
};
template <int N>
constexpr KeyframeList Keyframes(const BossKeyframe (&rows)[N], float loopAt, float loopTo) {
  return {rows, N, loopAt, loopTo};
}

// A burning spot shows while 0 < hit points <= maxHitPoints, at cell f of its
// picture, (dx, dy + f * dyPerCell) from the boss's truncated corner.
struct BurningSpot {
  float maxHitPoints;
  BossPicture picture;
  int dx, dy, dyPerCell;
};

struct SpotList {
  const BurningSpot* spots;
  int count;
};
template <int N>
constexpr SpotList Spots(const BurningSpot (&spots)[N]) {
  return {spots, N};
}

// Which lock points show a sight when locked: point i of the left array, then
// of the right one, for each i; or the right array alone.
enum class SightOrder { kLeftAndRight, kRightOnly };

// The explosions of one array: drawn where the last call put them, then put
// at a random point over the body, boss corner + (Rand() % rangeX + dx,
// Rand() % rangeY), x drawn first.
struct ExplosionArea {
  BossPicture picture;
  int cells;
  int rangeX, dx, rangeY;
};

struct BossDefeat {
  ExplosionArea big, small;
  float musicStopAfter, musicStopBefore;  // the music stops while the defeat clock lies strictly between
  float endAfter;                         // the scene changes once the defeat clock has passed it
  int transitionSteps;                    // of the wipe into the next scene

  // Both explosions reach `depth` down from the boss's top.
  constexpr BossDefeat ExplodingDown(int depth) const {
    BossDefeat defeat = *this;
    defeat.big.rangeY = depth;
    defeat.small.rangeY = depth;
    return defeat;
  }
  // The small explosions to another depth.
  constexpr BossDefeat SmallExplodingDown(int depth) const {
    BossDefeat defeat = *this;
    defeat.small.rangeY = depth;
    return defeat;
  }
  // A wipe of 60 steps.
  constexpr BossDefeat SlowWipe() const {
    BossDefeat defeat = *this;
    defeat.transitionSteps = 60;
    return defeat;
  }
};

// The defeat every boss runs: big explosions (4 cells of 160) and small ones
// (10 cells of 60) over the body's width, from 100 and 40 left of it, and
// down from its top as far as the body reaches (or ExplodingDown says); the
// music stopped between 50 and 60; the scene changed after 70 through a wipe
// of 30 steps.
constexpr BossDefeat StandardDefeat(const BossPicture& body) {
  return {{{&ImgBbak1b, 160, 160}, 4, body.width, -100, body.height},
          {{&ImgZbak1b, 60, 60}, 10, body.width, -40, body.height},
          50,
          60,
          70,
          30};
}

struct BossBody {
  const BossInfo* info;
  BossPicture body;
  BossPicture flyby;  // unused by a boss without one
  KeyframeList keyframes;
  SpotList spots;
  SightOrder sights;
  BossDefeat defeat;
};

void MoveBoss(const BossBody& boss);
void DrawBoss(const BossBody& boss);
// Ends the stage into `nextScene` once the defeat is over.
void RunBossDefeat(const BossBody& boss, int nextScene);
