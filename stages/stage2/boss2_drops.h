// The stage-2 boss's falling sets: twin and split drops, trio drops, arc
// volleys and wide arc volleys, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss2_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss2 {

inline constexpr ShotOwner kOwner = BossOf(Boss2State);
// Pairs about x + 230 on the five-pair beat or on kPairRuns.

inline constexpr float kTrioHeights[] = {90, 113, 120};
// Both trios share this beat. Its ten keys step by 20 from 20 to 220, but 120 is left out, which
// leaves a double gap between 100 and 140.
inline constexpr SetCycle kTrioBeat = {230, 0, {20, 40, 60, 80, 100, 140, 160, 180, 200, 220}};
// Each a drift added three times a frame: 30, 105 and 165 px/s.
inline constexpr float kTrioDriftRight[] = {10, 35, 55};
// The left trio, placed at 110, takes the positive drifts, and the right trio, at 350, takes these
// negative ones. Because 110 and 350 lie 120 either side of 230, the two trios mirror each other.
inline constexpr float kTrioDriftLeft[] = {-10, -35, -55};

// Each a drift added five times a frame: the outer shots 100 px/s.
inline constexpr float kWideDrift[] = {-20, 0, 0, 0, 20};
// Shot k of a large volley shows cell k of its picture.
inline constexpr SetLook kLargeVolley = CellPerPiece(Still(ImgVal402, 40, 40));
// Only volleys 4 and 5 use this beat. Its keys come in three bunches 10 apart: 10 to 40, 100 to
// 120 and 180 to 200.
inline constexpr SetCycle kSideVolleyBeat = {260, 0, {10, 20, 30, 40, 100, 110, 120, 180, 190, 200}};

}  // namespace boss2

// Inner and outer pairs share kFivePairBeat, fall speed 200 and the wide set box. The inner pair
// sits at 90 and 370 (230 ∓ 140) and the outer at 60 and 400 (230 ∓ 170).
inline constexpr SetDropGroup kBoss2TwinDropInner =
    SetDrops<2>(Boss2TwinDropInnerPool, PairAt(boss2::kOwner, 230 - 140, 230 + 140, 180), kFivePairBeat, Falling(200),
                kPairLook, SetRules(kWideSetBox, OnBomb::kClear));
inline constexpr SetDropGroup kBoss2TwinDropOuter =
    SetDrops<2>(Boss2TwinDropOuterPool, PairAt(boss2::kOwner, 230 - 170, 230 + 170, 160), kFivePairBeat, Falling(200),
                kPairLook, SetRules(kWideSetBox, OnBomb::kClear));
// Mid and split share one place, 150 and 310 (230 ∓ 80), and kPairRuns. They pass only
// OnBomb::kClear, with no set box. Mid falls at 280, faster than the 200 of inner and outer.
inline constexpr SetDropGroup kBoss2TwinDropMid =
    SetDrops<2>(Boss2TwinDropMidPool, PairAt(boss2::kOwner, 230 - 80, 230 + 80, 130), kPairRuns, Falling(280),
                kPairLook, OnBomb::kClear);
// The split pair starts where the mid pair does, but its first shot takes drift -120 and its
// second +120, so the two part symmetrically.
inline constexpr SetDropGroup kBoss2SplitDrop =
    SetDrops<2>(Boss2SplitDropPool, PairAt(boss2::kOwner, 230 - 80, 230 + 80, 130), kPairRuns,
                Spreading<2>(250, {-120, 120}, 1), kSplitLook, OnBomb::kClear);
// The trios outlive the bomb; the right one draws its places last to first.
inline constexpr SetDropGroup kBoss2TrioDropLeft =
    SetDrops<3>(Boss2TrioDropLeftPool, VolleyAt(boss2::kOwner, 110, boss2::kTrioHeights), boss2::kTrioBeat,
                Spreading(190, boss2::kTrioDriftRight, 3), InPlaceOrder(kVal405Cell, {160, 200, 240}), OnBomb::kKeep);
// The right trio keeps the left trio's heights and beat. Its place list, 80, 40, 0, counts down
// where the left's, 160, 200, 240, counts up, each in steps of 40.
inline constexpr SetDropGroup kBoss2TrioDropRight =
    SetDrops<3>(Boss2TrioDropRightPool, VolleyAt(boss2::kOwner, 350, boss2::kTrioHeights), boss2::kTrioBeat,
                Spreading(190, boss2::kTrioDriftLeft, 3), InReverseOrder<3>(kVal405Cell, {80, 40, 0}), OnBomb::kKeep);
// Volley 1 differs from volleys 2 to 5: it is centred at 240 with ArcFrom(110), has base 130 and
// uses the strip look instead of kLargeVolley.
inline constexpr SetDropGroup kBoss2ArcVolley1 =
    SetDrops<5>(Boss2ArcVolley1Pool, VolleyAt(boss2::kOwner, 240, ArcFrom(110)), KeysEvery(20, 10, 230),
                Spreading(130, kOpeningDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
// Volleys 2 and 3 differ only in x, 200 and 260, which sit 30 either side of 230. Volleys 4 and 5
// sit at 110 and 350 on kSideVolleyBeat.
inline constexpr SetDropGroup kBoss2ArcVolley2 =
    SetDrops<5>(Boss2ArcVolley2Pool, VolleyAt(boss2::kOwner, 200, ArcFrom(60)), KeysEvery(80, 10, 860),
                Spreading(120, kOpeningDrift, 5), boss2::kLargeVolley, OnBomb::kClear);
inline constexpr SetDropGroup kBoss2ArcVolley3 =
    SetDrops<5>(Boss2ArcVolley3Pool, VolleyAt(boss2::kOwner, 260, ArcFrom(60)), KeysEvery(80, 10, 860),
                Spreading(120, kOpeningDrift, 5), boss2::kLargeVolley, OnBomb::kClear);
inline constexpr SetDropGroup kBoss2ArcVolley4 =
    SetDrops<5>(Boss2ArcVolley4Pool, VolleyAt(boss2::kOwner, 110, ArcFrom(60)), boss2::kSideVolleyBeat,
                Spreading(120, kOpeningDrift, 5), boss2::kLargeVolley, OnBomb::kClear);
inline constexpr SetDropGroup kBoss2ArcVolley5 =
    SetDrops<5>(Boss2ArcVolley5Pool, VolleyAt(boss2::kOwner, 350, ArcFrom(60)), boss2::kSideVolleyBeat,
                Spreading(120, kOpeningDrift, 5), boss2::kLargeVolley, OnBomb::kClear);
// Rows of five side by side, 22 px apart, put back whole at every arming.
inline constexpr SetDropGroup kBoss2WideArcVolleyLeft = SetDrops<5>(
    Boss2WideArcVolleyLeftPool, RowAt<5>(boss2::kOwner, {76, 98, 120, 142, 164}, ArcFrom(50).heights),
    KeysEvery(10, 10, 150), Spreading(180, boss2::kWideDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
// This row mirrors the left row: each place is the left row's plus 240, so the left row is centred
// on 120 and this one on 360.
inline constexpr SetDropGroup kBoss2WideArcVolleyRight = SetDrops<5>(
    Boss2WideArcVolleyRightPool, RowAt<5>(boss2::kOwner, {316, 338, 360, 382, 404}, ArcFrom(50).heights),
    KeysEvery(10, 10, 150), Spreading(180, boss2::kWideDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);

// Each of the 13 groups has a Draw, a Schedule and a Move function; the stage-2 boss phase's
// attack windows call every group's Schedule.
void DrawBoss2TwinDropInner();
void ScheduleBoss2TwinDropInner();
void MoveBoss2TwinDropInner();
void DrawBoss2TwinDropOuter();
void ScheduleBoss2TwinDropOuter();
void MoveBoss2TwinDropOuter();
void DrawBoss2TwinDropMid();
void ScheduleBoss2TwinDropMid();
void MoveBoss2TwinDropMid();
void DrawBoss2SplitDrop();
void ScheduleBoss2SplitDrop();
void MoveBoss2SplitDrop();
void DrawBoss2TrioDropLeft();
void ScheduleBoss2TrioDropLeft();
void MoveBoss2TrioDropLeft();
void DrawBoss2TrioDropRight();
void ScheduleBoss2TrioDropRight();
void MoveBoss2TrioDropRight();
void DrawBoss2ArcVolley1();
void ScheduleBoss2ArcVolley1();
void MoveBoss2ArcVolley1();
void DrawBoss2ArcVolley2();
void ScheduleBoss2ArcVolley2();
void MoveBoss2ArcVolley2();
void DrawBoss2ArcVolley3();
void ScheduleBoss2ArcVolley3();
void MoveBoss2ArcVolley3();
void DrawBoss2ArcVolley4();
void ScheduleBoss2ArcVolley4();
void MoveBoss2ArcVolley4();
void DrawBoss2ArcVolley5();
void ScheduleBoss2ArcVolley5();
void MoveBoss2ArcVolley5();
void DrawBoss2WideArcVolleyLeft();
void ScheduleBoss2WideArcVolleyLeft();
void MoveBoss2WideArcVolleyLeft();
void DrawBoss2WideArcVolleyRight();
void ScheduleBoss2WideArcVolleyRight();
void MoveBoss2WideArcVolleyRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss2TwinDropInner(int slot, int first);
void SpawnBoss2TwinDropOuter(int slot, int first);
void SpawnBoss2TwinDropMid(int slot, int first);
void SpawnBoss2SplitDrop(int slot, int first);
void SpawnBoss2TrioDropLeft(int slot, int first);
void SpawnBoss2TrioDropRight(int slot, int first);
void SpawnBoss2ArcVolley1(int slot, int first);
void SpawnBoss2ArcVolley2(int slot, int first);
void SpawnBoss2ArcVolley3(int slot, int first);
void SpawnBoss2ArcVolley4(int slot, int first);
void SpawnBoss2ArcVolley5(int slot, int first);
void SpawnBoss2WideArcVolleyLeft(int slot, int first);
void SpawnBoss2WideArcVolleyRight(int slot, int first);
