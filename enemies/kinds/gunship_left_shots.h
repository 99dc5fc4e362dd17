// The shot groups of the GunshipLeft kind, in the order the stage reset parks them:
// GunshipLeftAimedFan1, GunshipLeftAimedFan2, GunshipLeftAimedFan3, GunshipLeftDropShot1, GunshipLeftDropShot2,
// GunshipLeftDropShot3, GunshipLeftDropShot4, GunshipLeftDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed fans: pool (waves of <shots>), start steps before the aim, gun (owner, x, y, aim offset,
// turn order), speed, cycle (wrap, key step, waves), picture, slots drawn, rules (exit margin,
// box left, box top, reset frame).
inline constexpr AimedFanGroup kGunshipLeftAimedFan1 =
    AimedFan<5>(GunshipLeftAimedFan1Pool, 2, {ShipsOf(GunshipLeftPool), 85, 120, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(260, 40, 5), kVall302Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
inline constexpr AimedFanGroup kGunshipLeftAimedFan2 =
    AimedFan<3>(GunshipLeftAimedFan2Pool, 2, {ShipsOf(GunshipLeftPool), 85 - 80, 120, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(100, 20, 5), kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
inline constexpr AimedFanGroup kGunshipLeftAimedFan3 =
    AimedFan<3>(GunshipLeftAimedFan3Pool, 2, {ShipsOf(GunshipLeftPool), 85 + 80, 120, 15, TurnOrder::kAfterPi}, 220,
                EveryStep(100, 20, 5), kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7));
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kGunshipLeftDropShot1 =
    DropShots(GunshipLeftDropShot1Pool, GunshipLeftPool, kVal11Shot, 112, 50, FallAt(110), Straight(), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipLeftDropShot2 =
    DropShots(GunshipLeftDropShot2Pool, GunshipLeftPool, kVal11Shot, 112, 50, FallAt(105), DriftLeft(10), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipLeftDropShot3 =
    DropShots(GunshipLeftDropShot3Pool, GunshipLeftPool, kVal11Shot, 112, 50, FallAt(105), DriftRight(10), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipLeftDropShot4 =
    DropShots(GunshipLeftDropShot4Pool, GunshipLeftPool, kVal11Shot, 112, 50, FallAt(96), DriftLeft(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kGunshipLeftDropShot5 =
    DropShots(GunshipLeftDropShot5Pool, GunshipLeftPool, kVal11Shot, 112, 50, FallAt(96), DriftRight(20), 24,
              OnBomb::kKeep, kFrameRandom10);

void ScheduleGunshipLeftAimedFan1();
void SpawnGunshipLeftAimedFan1(int shot, int first);
void MoveGunshipLeftAimedFan1();
void DrawGunshipLeftAimedFan1();
void ScheduleGunshipLeftAimedFan2();
void SpawnGunshipLeftAimedFan2(int shot, int first);
void MoveGunshipLeftAimedFan2();
void DrawGunshipLeftAimedFan2();
void ScheduleGunshipLeftAimedFan3();
void SpawnGunshipLeftAimedFan3(int shot, int first);
void MoveGunshipLeftAimedFan3();
void DrawGunshipLeftAimedFan3();
void FireGunshipLeftDropShot1();
void MoveGunshipLeftDropShot1();
void DrawGunshipLeftDropShot1();
void FireGunshipLeftDropShot2();
void MoveGunshipLeftDropShot2();
void DrawGunshipLeftDropShot2();
void FireGunshipLeftDropShot3();
void MoveGunshipLeftDropShot3();
void DrawGunshipLeftDropShot3();
void FireGunshipLeftDropShot4();
void MoveGunshipLeftDropShot4();
void DrawGunshipLeftDropShot4();
void FireGunshipLeftDropShot5();
void MoveGunshipLeftDropShot5();
void DrawGunshipLeftDropShot5();
