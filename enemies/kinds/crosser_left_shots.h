// The shot groups of the CrosserLeft kind, in the order the stage reset parks them:
// CrosserLeftAimedStream1, CrosserLeftAimedStream2, CrosserLeftAimedStream3, CrosserLeftDropShot1,
// CrosserLeftDropShot2, CrosserLeftDropShot3, CrosserLeftAimedFan1.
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
inline constexpr AimedStreamGroup kCrosserLeftAimedStream1 =
    PerShipLines(CrosserLeftAimedStream1Pool, CrosserLeftPool, 25, 25, 15, {{260, 280, 300, 320, 340}}, kVall301Shot,
                 RightEdge::kScreen);
inline constexpr AimedStreamGroup kCrosserLeftAimedStream2 =
    SingleLine(CrosserLeftAimedStream2Pool, ShipGun(CrosserLeftPool, 0, 30, 50, 22), {{120, 160, 200, 240}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
inline constexpr AimedStreamGroup kCrosserLeftAimedStream3 =
    SingleLine(CrosserLeftAimedStream3Pool, ShipGun(CrosserLeftPool, 1, 30, 50, 22), {{120, 160, 200, 240, 280}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kCrosserLeftDropShot1 =
    DropShots(CrosserLeftDropShot1Pool, CrosserLeftPool, kVal12Shot, 32, 50, FallFrom(100, 50), Straight(), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kCrosserLeftDropShot2 =
    DropShots(CrosserLeftDropShot2Pool, CrosserLeftPool, kVal12Shot, 32, 50, FallFrom(100, 50), DriftLeft(30), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kCrosserLeftDropShot3 =
    DropShots(CrosserLeftDropShot3Pool, CrosserLeftPool, kVal12Shot, 32, 50, FallFrom(100, 50), DriftRight(30), 24,
              OnBomb::kClear, kFrameRandom10);
// Aimed fans: pool (waves of <shots>), start steps before the aim, gun (owner, x, y, aim offset,
// turn order), speed, cycle (wrap, key step, waves), picture, slots drawn, rules (exit margin,
// box left, box top, reset frame).
inline constexpr AimedFanGroup kCrosserLeftAimedFan1 =
    AimedFan<5>(CrosserLeftAimedFan1Pool, 2, {ShipsOf(CrosserLeftPool), 32, 40, 20, TurnOrder::kAfterPi}, 180,
                EveryStep(250, 40, 5), kVal1Strip, DrawnSlots::kAll, FanRules(16, 14, 24, kFrameZero));

void FireCrosserLeftAimedStream1();
void MoveCrosserLeftAimedStream1();
void DrawCrosserLeftAimedStream1();
void FireCrosserLeftAimedStream2();
void MoveCrosserLeftAimedStream2();
void DrawCrosserLeftAimedStream2();
void FireCrosserLeftAimedStream3();
void MoveCrosserLeftAimedStream3();
void DrawCrosserLeftAimedStream3();
void FireCrosserLeftDropShot1();
void MoveCrosserLeftDropShot1();
void DrawCrosserLeftDropShot1();
void FireCrosserLeftDropShot2();
void MoveCrosserLeftDropShot2();
void DrawCrosserLeftDropShot2();
void FireCrosserLeftDropShot3();
void MoveCrosserLeftDropShot3();
void DrawCrosserLeftDropShot3();
void ScheduleCrosserLeftAimedFan1();
void MoveCrosserLeftAimedFan1();
void DrawCrosserLeftAimedFan1();
