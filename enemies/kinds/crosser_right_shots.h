// The shot groups of the CrosserRight kind, in the order the stage reset parks them:
// CrosserRightAimedStream1, CrosserRightAimedStream2, CrosserRightAimedStream3, CrosserRightDropShot1,
// CrosserRightDropShot2, CrosserRightDropShot3, CrosserRightAimedFan1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed streams: pool, gun (ships, ship, x, y, aim offset), speeds, freeing, freed shots, picture,
// slots drawn, right edge, bomb, reset frame; per-ship lines: pool, ships, gun x, y, aim offset,
// speeds, picture, right edge.
inline constexpr AimedStreamGroup kCrosserRightAimedStream1 =
    PerShipLines(CrosserRightAimedStream1Pool, CrosserRightPool, 25, 25, 15, {{260, 280, 300, 320, 340}}, kVall301Shot,
                 RightEdge::kScreen);
inline constexpr AimedStreamGroup kCrosserRightAimedStream2 =
    SingleLine(CrosserRightAimedStream2Pool, ShipGun(CrosserRightPool, 0, 30, 50, 22), {{120, 160, 200, 240}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
inline constexpr AimedStreamGroup kCrosserRightAimedStream3 =
    SingleLine(CrosserRightAimedStream3Pool, ShipGun(CrosserRightPool, 1, 30, 50, 22), {{120, 160, 200, 240, 280}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kCrosserRightDropShot1 =
    DropShots(CrosserRightDropShot1Pool, CrosserRightPool, kVal12Shot, 32, 50, FallFrom(100, 50), Straight(), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kCrosserRightDropShot2 =
    DropShots(CrosserRightDropShot2Pool, CrosserRightPool, kVal12Shot, 32, 50, FallFrom(100, 50), DriftLeft(30), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kCrosserRightDropShot3 =
    DropShots(CrosserRightDropShot3Pool, CrosserRightPool, kVal12Shot, 32, 50, FallFrom(100, 50), DriftRight(30), 24,
              OnBomb::kClear, kFrameRandom10);
// Aimed fans: pool (waves of <shots>), start steps before the aim, gun (owner, x, y, aim offset,
// turn order), speed, cycle (wrap, key step, waves), picture, slots drawn, rules (exit margin,
// box left, box top, reset frame).
inline constexpr AimedFanGroup kCrosserRightAimedFan1 =
    AimedFan<5>(CrosserRightAimedFan1Pool, 2, {ShipsOf(CrosserRightPool), 32, 40, 20, TurnOrder::kAfterPi}, 180,
                EveryStep(250, 40, 5), kVal1Strip, DrawnSlots::kAll, FanRules(16, 14, 24, kFrameZero));

void FireCrosserRightAimedStream1();
void MoveCrosserRightAimedStream1();
void DrawCrosserRightAimedStream1();
void FireCrosserRightAimedStream2();
void MoveCrosserRightAimedStream2();
void DrawCrosserRightAimedStream2();
void FireCrosserRightAimedStream3();
void MoveCrosserRightAimedStream3();
void DrawCrosserRightAimedStream3();
void FireCrosserRightDropShot1();
void MoveCrosserRightDropShot1();
void DrawCrosserRightDropShot1();
void FireCrosserRightDropShot2();
void MoveCrosserRightDropShot2();
void DrawCrosserRightDropShot2();
void FireCrosserRightDropShot3();
void MoveCrosserRightDropShot3();
void DrawCrosserRightDropShot3();
void ScheduleCrosserRightAimedFan1();
void MoveCrosserRightAimedFan1();
void DrawCrosserRightAimedFan1();
