// The shot groups of the GunshipRight kind, in the order the stage reset parks them:
// GunshipRightAimedFan1, GunshipRightAimedFan2, GunshipRightAimedFan3, GunshipRightDropShot1, GunshipRightDropShot2,
// GunshipRightDropShot3, GunshipRightDropShot4, GunshipRightDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed fans: pool (waves of <shots>), start steps before the aim, gun (owner, x, y, aim offset,
// turn order), speed, cycle (wrap, key step, waves), picture, slots drawn, rules (exit margin,
// box left, box top, reset frame).
inline constexpr AimedFanGroup kGunshipRightAimedFan1 =
    AimedFan<5>(GunshipRightAimedFan1Pool, 2, {ShipsOf(GunshipRightPool), 85, 120, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(260, 40, 5), kVall302Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
inline constexpr AimedFanGroup kGunshipRightAimedFan2 =
    AimedFan<3>(GunshipRightAimedFan2Pool, 2, {ShipsOf(GunshipRightPool), 85 - 80, 120, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(100, 20, 5), kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
inline constexpr AimedFanGroup kGunshipRightAimedFan3 =
    AimedFan<3>(GunshipRightAimedFan3Pool, 2, {ShipsOf(GunshipRightPool), 85 + 80, 120, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(100, 20, 5), kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kGunshipRightDropShot1 =
    DropShots(GunshipRightDropShot1Pool, GunshipRightPool, kVal11Shot, 112, 50, FallAt(110), Straight(), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipRightDropShot2 =
    DropShots(GunshipRightDropShot2Pool, GunshipRightPool, kVal11Shot, 112, 50, FallAt(105), DriftLeft(10), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipRightDropShot3 =
    DropShots(GunshipRightDropShot3Pool, GunshipRightPool, kVal11Shot, 112, 50, FallAt(105), DriftRight(10), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipRightDropShot4 =
    DropShots(GunshipRightDropShot4Pool, GunshipRightPool, kVal11Shot, 112, 50, FallAt(96), DriftLeft(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipRightDropShot5 =
    DropShots(GunshipRightDropShot5Pool, GunshipRightPool, kVal11Shot, 112, 50, FallAt(96), DriftRight(20), 24,
              OnBomb::kKeep, kFrameRandom10);

void ScheduleGunshipRightAimedFan1();
void SpawnGunshipRightAimedFan1(int shot, int first);
void MoveGunshipRightAimedFan1();
void DrawGunshipRightAimedFan1();
void ScheduleGunshipRightAimedFan2();
void SpawnGunshipRightAimedFan2(int shot, int first);
void MoveGunshipRightAimedFan2();
void DrawGunshipRightAimedFan2();
void ScheduleGunshipRightAimedFan3();
void SpawnGunshipRightAimedFan3(int shot, int first);
void MoveGunshipRightAimedFan3();
void DrawGunshipRightAimedFan3();
void FireGunshipRightDropShot1();
void MoveGunshipRightDropShot1();
void DrawGunshipRightDropShot1();
void FireGunshipRightDropShot2();
void MoveGunshipRightDropShot2();
void DrawGunshipRightDropShot2();
void FireGunshipRightDropShot3();
void MoveGunshipRightDropShot3();
void DrawGunshipRightDropShot3();
void FireGunshipRightDropShot4();
void MoveGunshipRightDropShot4();
void DrawGunshipRightDropShot4();
void FireGunshipRightDropShot5();
void MoveGunshipRightDropShot5();
void DrawGunshipRightDropShot5();
