// Set drops: a boss (or a ship) lets its shots fall in sets armed on one
// beat: pairs side by side (twin and split drops), volleys on an arc of
// heights that spread as they fall (arc volleys, trio drops, wide arc
// volleys), and single blocks one after another (heavy and slant drops). The
// large single ships fire theirs from their own flight instead: one block of
// four or six (quad and spread drops), laid out again whenever a shot is free.
//
// Set v owns the slots v * n to v * n + n - 1; a slot's place in its set fixes
// its arming offsets, its sideways drift and its cell. Every slot keeps a
// cycle timer; all of a group's timers count Schedule calls together, and set
// v is armed on the call whose timer equals its key.
#pragma once

#include <cstddef>

#include "enemies/shot_records.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/shot_rules.h"

constexpr int kMaxSets = 20;
constexpr int kMaxSetShots = 7;
constexpr int kNoKey = -1;  // a set that is never armed

// Which shots of its set an arming writes: the armed shot only, or every shot
// of the set, in flight or not.
enum class SetWrite { kArmedShot, kWholeSet };

// Where a set is armed: offsets from the owner's corner by place in the set.
struct SetArming {
  ShotOwner owner;
  float x[kMaxSetShots];
  float y[kMaxSetShots];
  SetWrite writeX, writeY;
};

// The timers return to `restart` on the call that reaches `wrap`.
struct SetCycle {
  int wrap, restart;
  int keys[kMaxSets];  // by set; kNoKey for none
};

// The formation drops add their drifts once for every armed shot, as the
// Move reaches it: a full block of four drifts four times as fast.
constexpr int kOncePerArmedShot = -1;

struct SetMotion {
  float fall;  // px/s, written to vy by every Move
  // Sideways, by place in the set: added `additions` times a frame to every
  // slot, in flight or free, before the shots fall (or kOncePerArmedShot).
  float drift[kMaxSetShots];
  int additions;
  float sideways;  // px/s common to the flying shots, written to vx (0: none)
};

// Every slot is drawn, in flight or free. A strip steps every slot's frame;
// a still picture shows the cell `left` pixels right of its own for the
// slot's place. The places of a set are drawn in `order`.
struct SetLook {
  ShotPicture picture;
  int left[kMaxSetShots];
  int order[kMaxSetShots];
};

struct SetDropGroup {
  DropShotRecord* shots;
  int sets, setShots;
  SetArming arming;
  SetCycle cycle;
  SetMotion motion;
  SetLook look;
  ShipContact ship;
  ShotRules rules;

  // The slant drops pass over the ship.
  constexpr SetDropGroup PassesOverShip() const {
    SetDropGroup group = *this;
    group.ship = ShipContact::kPassesOver;
    return group;
  }
};

// They leave only below y 600; the reset gives every slot a random frame.
constexpr ShotRules SetRules(const PlayerBox& box, OnBomb bomb, FrameRule resetFrame = kFrameRandom10) {
  return {kLeavesOnlyBelow, box, bomb, resetFrame};
}

// Sets of `Shots` shots over a whole pool: where a set is armed (PairAt,
// VolleyAt, RowAt, BlockAt), its beat (KeysEvery and the named cycles), how
// it moves (Falling, Spreading, SlidingOpen, Slanting), its look (InPlaceOrder,
// InReverseOrder and the named looks), and the rules or just the bomb's. They
// kill the ship unless PassesOverShip says otherwise.
template <int Shots, std::size_t N>
constexpr SetDropGroup SetDrops(DropShotRecord (&shots)[N], const SetArming& arming, const SetCycle& cycle,
                                const SetMotion& motion, const SetLook& look, const ShotRules& rules) {
  static_assert(Shots > 0 && Shots <= kMaxSetShots && N % Shots == 0 && N / Shots <= kMaxSets, "whole sets");
  return {shots, static_cast<int>(N / Shots), Shots, arming, cycle, motion, look, ShipContact::kKills, rules};
}

// The ship's box against a set's shot follows its picture: a 20 px shot kills
// with 10 to 30 across by 20 to 30 down, a 40 px one with 0 to 20 by 0 to 20.
constexpr PlayerBox SetBoxFor(const ShotPicture& picture) {
  return picture.width >= 40 ? PlayerBox{0, 20, 0, 20} : PlayerBox{10, 30, 20, 30};
}
// The twin drops' pairs and the stage-1 boss's wide arc reach further.
inline constexpr PlayerBox kWideSetBox = {-10, 30, 0, 30};

// A group whose box follows its look's picture.
template <int Shots, std::size_t N>
constexpr SetDropGroup SetDrops(DropShotRecord (&shots)[N], const SetArming& arming, const SetCycle& cycle,
                                const SetMotion& motion, const SetLook& look, OnBomb bomb,
                                FrameRule resetFrame = kFrameRandom10) {
  return SetDrops<Shots>(shots, arming, cycle, motion, look, SetRules(SetBoxFor(look.picture), bomb, resetFrame));
}

// A pair side by side: every arming puts both shots of the pair back at their
// x; y only for the armed shot.
constexpr SetArming PairAt(ShotOwner owner, float left, float right, float y) {
  return {owner, {left, right}, {y, y}, SetWrite::kWholeSet, SetWrite::kArmedShot};
}

// A volley from one x on a row of heights: every arming puts the whole
// volley back on its heights; x only for the armed shot.
template <int Shots>
constexpr SetArming VolleyAt(ShotOwner owner, float x, const float (&heights)[Shots]) {
  SetArming at = {owner, {}, {}, SetWrite::kArmedShot, SetWrite::kWholeSet};
  for (int k = 0; k < Shots; ++k) {
    at.x[k] = x;
    at.y[k] = heights[k];
  }
  return at;
}

// The arc most volleys rise on: five heights, the middle one 30 above the
// ends and its neighbours 23.
struct ArcShape {
  float heights[5];
};
constexpr ArcShape ArcFrom(float ends) { return {{ends, ends + 23, ends + 30, ends + 23, ends}}; }
constexpr SetArming VolleyAt(ShotOwner owner, float x, const ArcShape& arc) { return VolleyAt(owner, x, arc.heights); }

// A row side by side on a row of heights: every arming puts the whole row
// back, x and y.
template <int Shots>
constexpr SetArming RowAt(ShotOwner owner, const float (&x)[Shots], const float (&heights)[Shots]) {
  SetArming at = {owner, {}, {}, SetWrite::kWholeSet, SetWrite::kWholeSet};
  for (int k = 0; k < Shots; ++k) {
    at.x[k] = x[k];
    at.y[k] = heights[k];
  }
  return at;
}

// One block at a time.
constexpr SetArming BlockAt(ShotOwner owner, float x, float y) {
  return {owner, {x}, {y}, SetWrite::kArmedShot, SetWrite::kArmedShot};
}

// Straight down, or spreading by drifts added `additions` times a frame.
constexpr SetMotion Falling(float fall) { return {fall, {}, 0, 0}; }
template <int Shots>
constexpr SetMotion Spreading(float fall, const float (&drift)[Shots], int additions) {
  SetMotion motion = {fall, {}, additions, 0};
  for (int k = 0; k < Shots; ++k) motion.drift[k] = drift[k];
  return motion;
}

// The volleys' common opening, a drift added once per shot every frame (five
// times a frame: the outer shots 100 px/s, the inner ones 50).
inline constexpr float kOpeningDrift[] = {-20, -10, 0, 10, 20};

// Opening at the common rate while the whole volley slides sideways at
// `sideways` px/s.
constexpr SetMotion SlidingOpen(float fall, float sideways) {
  SetMotion motion = Spreading(fall, kOpeningDrift, 5);
  motion.sideways = sideways;
  return motion;
}

// Falling while moving sideways at one speed, written to vx every frame.
constexpr SetMotion Slanting(float fall, float sideways) { return {fall, {}, 0, sideways}; }

// Keys step, 2 step, ... for `sets` sets.
constexpr SetCycle KeysEvery(int step, int sets, int wrap, int restart = 0) {
  SetCycle cycle = {wrap, restart, {}};
  for (int v = 0; v < kMaxSets; ++v) cycle.keys[v] = v < sets ? step * (v + 1) : kNoKey;
  return cycle;
}

// The bosses' blocks: one every 10 calls; the timers restart at 10, and
// slot 19's key, 200, never comes.
inline constexpr SetCycle kBlockBeat = KeysEvery(10, 20, 200, 10);

// A group that its owner fires: no keys.
constexpr SetCycle kFiredByOwner = KeysEvery(0, 0, 0);

// Three pairs 10 calls apart, three more 60 calls later and two more 60 after
// that; the last two keys lie past the wrap, so the last two pairs never come.
constexpr SetCycle kPairRuns = {150, 0, {10, 20, 30, 70, 80, 90, 130, 140, 150, 160}};

// Five pairs 10 calls apart, 30 calls between the two runs.
constexpr SetCycle FivePairRuns(int wrap) { return {wrap, 0, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}}; }
inline constexpr SetCycle kFivePairBeat = FivePairRuns(140);

// Three sets 10 calls apart, then a pause, three more, a pause and four.
constexpr SetCycle ThreeRuns(int wrap) { return {wrap, 0, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}}; }

// The places of a set drawn in place order.
constexpr SetLook InPlaceOrder(ShotPicture picture, const int (&left)[kMaxSetShots] = {}) {
  SetLook look = {picture, {}, {}};
  for (int k = 0; k < kMaxSetShots; ++k) {
    look.left[k] = left[k];
    look.order[k] = k;
  }
  return look;
}

// The places of a set of `Shots` drawn last to first.
template <int Shots>
constexpr SetLook InReverseOrder(ShotPicture picture, const int (&left)[Shots]) {
  SetLook look = {picture, {}, {}};
  for (int k = 0; k < Shots; ++k) {
    look.left[k] = left[k];
    look.order[k] = Shots - 1 - k;
  }
  return look;
}

// A pair of 40 px cells side by side, both showing cell 3; a split pair shows
// cells 2 and 4.
inline constexpr SetLook kPairLook = InPlaceOrder(kVal405Cell, {120, 120});
inline constexpr SetLook kSplitLook = InPlaceOrder(kVal405Cell, {80, 160});

// Piece k of a large volley shows cell k of its 40 px picture.
constexpr SetLook CellPerPiece(ShotPicture picture) { return InPlaceOrder(picture, {0, 40, 80, 120, 160}); }

void ScheduleSetDrops(const SetDropGroup& group);
// Arms every free shot, set by set (the owner's Fire).
void FireSetDrops(const SetDropGroup& group);
// Arms `shot` of the set that starts at slot `first`.
void SpawnSetDrop(const SetDropGroup& group, int shot, int first);
void MoveSetDrops(const SetDropGroup& group);
void DrawSetDrops(const SetDropGroup& group);
