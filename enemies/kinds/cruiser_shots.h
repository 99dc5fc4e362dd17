// The cruisers' shot groups: CruiserA's six aimed fans from two rows of guns
// and its twin and split drops; CruiserB's aimed fan, its twelve-way aimed
// ring and its twin and split drops. Every group reads only its cruiser's
// position. Each cruiser's groups in the order the stage reset parks them:
// CruiserAAimedFan1, 2, 3, CruiserATwinDrop1, CruiserASplitDrop1, CruiserAAimedFan4, 5, 6;
// CruiserBTwinDrop1, CruiserBSplitDrop1, CruiserBAimedFan1, CruiserBAimedRing1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/squadron_shot_pools.h"

// The fans' lower row's side guns stand 80 px either side of its centre gun, the upper row's 110 px;
// the three-shot fans' fifth key is their wrap and never comes.
inline constexpr AimedFanGroup kCruiserAAimedFan1 =
    AimedFan<5>(CruiserAAimedFan1Pool, 2, {ShipsOf(CruiserAPool), 105, 130, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(260, 40, 5), kVall302Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
inline constexpr AimedFanGroup kCruiserAAimedFan2 =
    AimedFan<3>(CruiserAAimedFan2Pool, 2, {ShipsOf(CruiserAPool), 105 - 80, 130, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(100, 20, 5), kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
inline constexpr AimedFanGroup kCruiserAAimedFan3 =
    AimedFan<3>(CruiserAAimedFan3Pool, 2, {ShipsOf(CruiserAPool), 105 + 80, 130, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(100, 20, 5), kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
inline constexpr AimedFanGroup kCruiserAAimedFan4 =
    AimedFan<5>(CruiserAAimedFan4Pool, 2, {ShipsOf(CruiserAPool), 112, 70, 20, TurnOrder::kAfterPi}, 150,
                EveryStep(370, 60, 5), kVal3Strip, DrawnSlots::kAll, FanRules(16, 14, 24, kFrameRandom7));
inline constexpr AimedFanGroup kCruiserAAimedFan5 =
    AimedFan<5>(CruiserAAimedFan5Pool, 2, {ShipsOf(CruiserAPool), 112 - 110, 70, 20, TurnOrder::kAfterPi}, 160,
                EveryStep(370, 60, 5), kVal3Strip, DrawnSlots::kAll, FanRules(16, 14, 24, kFrameRandom7));
inline constexpr AimedFanGroup kCruiserAAimedFan6 =
    AimedFan<5>(CruiserAAimedFan6Pool, 2, {ShipsOf(CruiserAPool), 112 + 110, 70, 20, TurnOrder::kAfterPi}, 160,
                EveryStep(370, 60, 5), kVal3Strip, DrawnSlots::kAll, FanRules(16, 14, 24, kFrameRandom7));
inline constexpr AimedFanGroup kCruiserBAimedFan1 =
    AimedFan<5>(CruiserBAimedFan1Pool, 2, {ShipsOf(CruiserBPool), 92, 70, 20, TurnOrder::kAfterPi}, 130,
                EveryStep(430, 70, 5), kVal3Strip, DrawnSlots::kAll, FanRules(16, 14, 24, kFrameRandom7));
// Ten rings of twelve, one every 60 calls of a 660-call cycle.
inline constexpr AimedFanGroup kCruiserBAimedRing1 =
    AimedRing<12>(CruiserBAimedRing1Pool, {ShipsOf(CruiserBPool), 92, 32, 20, TurnOrder::kAfterPi}, 150,
                  EveryStep(660, 60, 10), kVal3Strip, DrawnSlots::kAll, FanRules(16, 14, 24, kFrameRandom7));

// Each pair of set drops stands 40 px either side of a point 100 (CruiserA) or 80 (CruiserB) px right of
// the cruiser's left edge.
inline constexpr SetDropGroup kCruiserATwinDrop1 =
    SetDrops<2>(CruiserATwinDrop1Pool, PairAt(ShipsOf(CruiserAPool), 100 - 40, 100 + 40, 130), kPairRuns, Falling(280),
                kPairLook, OnBomb::kClear, kFrameRandom7);
inline constexpr SetDropGroup kCruiserASplitDrop1 =
    SetDrops<2>(CruiserASplitDrop1Pool, PairAt(ShipsOf(CruiserAPool), 100 - 40, 100 + 40, 130), kPairRuns,
                Spreading<2>(250, {-120, 120}, 1), kSplitLook, OnBomb::kClear, kFrameRandom7);
inline constexpr SetDropGroup kCruiserBTwinDrop1 =
    SetDrops<2>(CruiserBTwinDrop1Pool, PairAt(ShipsOf(CruiserBPool), 80 - 40, 80 + 40, 130), kPairRuns, Falling(280),
                kPairLook, OnBomb::kClear, kFrameRandom7);
inline constexpr SetDropGroup kCruiserBSplitDrop1 =
    SetDrops<2>(CruiserBSplitDrop1Pool, PairAt(ShipsOf(CruiserBPool), 80 - 40, 80 + 40, 130), kPairRuns,
                Spreading<2>(250, {-120, 120}, 1), kSplitLook, OnBomb::kClear, kFrameRandom7);

void ScheduleCruiserAAimedFan1();
void MoveCruiserAAimedFan1();
void DrawCruiserAAimedFan1();
void ScheduleCruiserAAimedFan2();
void MoveCruiserAAimedFan2();
void DrawCruiserAAimedFan2();
void ScheduleCruiserAAimedFan3();
void MoveCruiserAAimedFan3();
void DrawCruiserAAimedFan3();
void ScheduleCruiserAAimedFan4();
void MoveCruiserAAimedFan4();
void DrawCruiserAAimedFan4();
void ScheduleCruiserAAimedFan5();
void MoveCruiserAAimedFan5();
void DrawCruiserAAimedFan5();
void ScheduleCruiserAAimedFan6();
void MoveCruiserAAimedFan6();
void DrawCruiserAAimedFan6();
void ScheduleCruiserBAimedFan1();
void MoveCruiserBAimedFan1();
void DrawCruiserBAimedFan1();
void ScheduleCruiserBAimedRing1();
void MoveCruiserBAimedRing1();
void DrawCruiserBAimedRing1();
void ScheduleCruiserATwinDrop1();
void MoveCruiserATwinDrop1();
void DrawCruiserATwinDrop1();
void ScheduleCruiserASplitDrop1();
void MoveCruiserASplitDrop1();
void DrawCruiserASplitDrop1();
void ScheduleCruiserBTwinDrop1();
void MoveCruiserBTwinDrop1();
void DrawCruiserBTwinDrop1();
void ScheduleCruiserBSplitDrop1();
void MoveCruiserBSplitDrop1();
void DrawCruiserBSplitDrop1();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnCruiserAAimedFan1(int shot, int first);
void SpawnCruiserAAimedFan2(int shot, int first);
void SpawnCruiserAAimedFan3(int shot, int first);
void SpawnCruiserAAimedFan4(int shot, int first);
void SpawnCruiserAAimedFan5(int shot, int first);
void SpawnCruiserAAimedFan6(int shot, int first);
void SpawnCruiserBAimedFan1(int shot, int first);
void SpawnCruiserBAimedRing1(int shot);
void SpawnCruiserATwinDrop1(int slot, int first);
void SpawnCruiserASplitDrop1(int slot, int first);
void SpawnCruiserBTwinDrop1(int slot, int first);
void SpawnCruiserBSplitDrop1(int slot, int first);
