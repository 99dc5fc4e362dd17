// The stage-1 boss's falling sets: twin and split drops, heavy drops, trio
// drops and arc volleys, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss1_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss1 {

// The owner passed to every set below, tying them all to Boss1State; inline constexpr lets every
// file that includes this header share one definition.
inline constexpr ShotOwner kOwner = BossOf(Boss1State);
// Seven heights, one per shot of the seven-shot arc volley, symmetric about the middle shot at
// 200. The length must match SetDrops<7>, the count 7 given to Spreading, and the seven cell
// offsets, which step by 40, the width given to Still.
inline constexpr float kArcHeights[] = {154, 183, 194, 200, 194, 183, 154};
// Three heights for the trio volleys, rising from 90 to 120 as the shot index grows; the length
// matches SetDrops<3> and the count 3 given to Spreading.
inline constexpr float kTrioHeights[] = {90, 113, 120};
// Each a drift added once per shot of the set every frame.
inline constexpr float kArcDrift[] = {-30, -20, -10, 0, 10, 20, 30};
// The left trio, at 210 - 120 = 90, takes these positive drifts. The right trio, at 330, takes the
// negated ones, so the two trios drift in mirrored directions.
inline constexpr float kTrioDriftRight[] = {10, 20, 30};
inline constexpr float kTrioDriftLeft[] = {-10, -20, -30};

}  // namespace boss1

// The narrow twin and split drops share positions 120 and 280, symmetric about 200, the third
// value 130, and kPairRuns. They differ only in motion: the twins fall at 280, while the split
// pair spreads at 250 with drifts -120 and +120.
inline constexpr SetDropGroup kBoss1TwinDropNarrow =
    SetDrops<2>(Boss1TwinDropNarrowPool, PairAt(boss1::kOwner, 200 - 80, 200 + 80, 130), kPairRuns, Falling(280),
                kPairLook, OnBomb::kClear);
inline constexpr SetDropGroup kBoss1SplitDrop =
    SetDrops<2>(Boss1SplitDropPool, PairAt(boss1::kOwner, 200 - 80, 200 + 80, 130), kPairRuns,
                Spreading<2>(250, {-120, 120}, 1), kSplitLook, OnBomb::kClear);
// The inner pair sits at 210 ± 100 (110 and 310) and the outer pair at 210 ± 135 (75 and 345).
// Both share kFivePairBeat, Falling(200) and the picture; the inner pair uses 170 where the outer
// uses 150.
inline constexpr SetDropGroup kBoss1TwinDropInner =
    SetDrops<2>(Boss1TwinDropInnerPool, PairAt(boss1::kOwner, 210 - 100, 210 + 100, 170), kFivePairBeat, Falling(200),
                InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kBoss1TwinDropOuter =
    SetDrops<2>(Boss1TwinDropOuterPool, PairAt(boss1::kOwner, 210 - 135, 210 + 135, 150), kFivePairBeat, Falling(200),
                InPlaceOrder(kVall20Shot), OnBomb::kClear);
// One block every 10 calls; the timers restart at 10, and slot 19's key, 200, never comes.
inline constexpr SetDropGroup kBoss1HeavyDropLeft =
    SetDrops<1>(Boss1HeavyDropLeftPool, BlockAt(boss1::kOwner, 0, 100), KeysEvery(10, 20, 200, 10), Falling(150),
                InPlaceOrder(Still(ImgValarm11, 150, 180)), SetRules({-120, 30, -140, 30}, OnBomb::kClear));
// Mirror of the left heavy drop: x 290 instead of 0 and picture ImgValarm12 instead of
// ImgValarm11, with the same keys, fall speed and rules.
inline constexpr SetDropGroup kBoss1HeavyDropRight =
    SetDrops<1>(Boss1HeavyDropRightPool, BlockAt(boss1::kOwner, 290, 100), KeysEvery(10, 20, 200, 10), Falling(150),
                InPlaceOrder(Still(ImgValarm12, 150, 180)), SetRules({-120, 30, -140, 30}, OnBomb::kClear));
// Keys every 60 calls up to 800, and OnBomb::kKeep, where every set other than the two trios uses
// kClear.
inline constexpr SetDropGroup kBoss1TrioDropLeft =
    SetDrops<3>(Boss1TrioDropLeftPool, VolleyAt(boss1::kOwner, 210 - 120, boss1::kTrioHeights), KeysEvery(60, 10, 800),
                Spreading(120, boss1::kTrioDriftRight, 3), InPlaceOrder(kVall20Shot), OnBomb::kKeep);
inline constexpr SetDropGroup kBoss1TrioDropRight =
    SetDrops<3>(Boss1TrioDropRightPool, VolleyAt(boss1::kOwner, 210 + 120, boss1::kTrioHeights), KeysEvery(60, 10, 800),
                Spreading(120, boss1::kTrioDriftLeft, 3), InPlaceOrder(kVall20Shot), OnBomb::kKeep);
// Shot i of a volley shows cell i of its picture.
inline constexpr SetDropGroup kBoss1ArcVolley = SetDrops<7>(
    Boss1ArcVolleyPool, VolleyAt(boss1::kOwner, 200, boss1::kArcHeights), KeysEvery(25, 5, 140),
    Spreading(200, boss1::kArcDrift, 7), InPlaceOrder(Still(ImgVal404, 40, 40), {0, 40, 80, 120, 160, 200, 240}),
    SetRules(kWideSetBox, OnBomb::kClear));
// ArcFrom(90) supplies the five heights in place of a named array, and both five-shot volleys take
// kOpeningDrift, which is not defined in this header; the count 5 must match SetDrops<5>.
inline constexpr SetDropGroup kBoss1ArcVolleyLeft =
    SetDrops<5>(Boss1ArcVolleyLeftPool, VolleyAt(boss1::kOwner, 210 - 60, ArcFrom(90)), KeysEvery(30, 10, 340),
                Spreading(130, kOpeningDrift, 5), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kBoss1ArcVolleyRight =
    SetDrops<5>(Boss1ArcVolleyRightPool, VolleyAt(boss1::kOwner, 210 + 60, ArcFrom(90)), KeysEvery(30, 10, 340),
                Spreading(130, kOpeningDrift, 5), InPlaceOrder(kVall20Shot), OnBomb::kClear);

// Draw, Schedule and Move for the nine sets, each a one-line wrapper in boss1_drops.cpp.
void DrawBoss1TwinDropNarrow();
void ScheduleBoss1TwinDropNarrow();
void MoveBoss1TwinDropNarrow();
void DrawBoss1SplitDrop();
void ScheduleBoss1SplitDrop();
void MoveBoss1SplitDrop();
void DrawBoss1TwinDropInner();
void ScheduleBoss1TwinDropInner();
void MoveBoss1TwinDropInner();
void DrawBoss1TwinDropOuter();
void ScheduleBoss1TwinDropOuter();
void MoveBoss1TwinDropOuter();
void DrawBoss1HeavyDropLeft();
void ScheduleBoss1HeavyDropLeft();
void MoveBoss1HeavyDropLeft();
void DrawBoss1HeavyDropRight();
void ScheduleBoss1HeavyDropRight();
void MoveBoss1HeavyDropRight();
void DrawBoss1TrioDropLeft();
void ScheduleBoss1TrioDropLeft();
void MoveBoss1TrioDropLeft();
void DrawBoss1TrioDropRight();
void ScheduleBoss1TrioDropRight();
void MoveBoss1TrioDropRight();
void DrawBoss1ArcVolley();
void ScheduleBoss1ArcVolley();
void MoveBoss1ArcVolley();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss1TwinDropNarrow(int slot, int first);
void SpawnBoss1SplitDrop(int slot, int first);
void SpawnBoss1TwinDropInner(int slot, int first);
void SpawnBoss1TwinDropOuter(int slot, int first);
void SpawnBoss1HeavyDropLeft(int slot, int first);
void SpawnBoss1HeavyDropRight(int slot, int first);
void SpawnBoss1TrioDropLeft(int slot, int first);
void SpawnBoss1TrioDropRight(int slot, int first);
void SpawnBoss1ArcVolley(int slot, int first);
// The five-shot volleys arm inside their Schedule.
void DrawBoss1ArcVolleyLeft();
void ScheduleBoss1ArcVolleyLeft();
void MoveBoss1ArcVolleyLeft();
void DrawBoss1ArcVolleyRight();
void ScheduleBoss1ArcVolleyRight();
void MoveBoss1ArcVolleyRight();
