// The shot groups of the SweeperRight kind, in the order the stage reset parks them:
// SweeperRightAimedShot1, SweeperRightAimedStream1, SweeperRightAimedStream2, SweeperRightDropShot1,
// SweeperRightDropShot2, SweeperRightDropShot3.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed shots: pool, ships, picture, offset x, y, speed base and random range, aim offset,
// exit margin, right edge, box left, box top, reset frame.
inline constexpr AimedShotGroup kSweeperRightAimedShot1 =
    AimedShots(SweeperRightAimedShot1Pool, SweeperRightPool, kVall302Shot, 25, 30, 150, 50, 15, 30, RightEdge::kScreen,
               0, 10, kFrameRandom10);
// Aimed streams: pool, gun (ships, ship, x, y, aim offset), speeds, freeing, freed shots, picture,
// slots drawn, right edge, bomb, reset frame; per-ship lines: pool, ships, gun x, y, aim offset,
// speeds, picture, right edge.
inline constexpr AimedStreamGroup kSweeperRightAimedStream1 =
    SingleLine(SweeperRightAimedStream1Pool, ShipGun(SweeperRightPool, 0, 30, 40, 22), {{120, 160, 200, 240}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
inline constexpr AimedStreamGroup kSweeperRightAimedStream2 =
    SingleLine(SweeperRightAimedStream2Pool, ShipGun(SweeperRightPool, 1, 30, 40, 22), {{120, 160, 200, 240, 280}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kSweeperRightDropShot1 =
    DropShots(SweeperRightDropShot1Pool, SweeperRightPool, kVal13Shot, 32, 50, FallFrom(100, 30), Straight(), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kSweeperRightDropShot2 =
    DropShots(SweeperRightDropShot2Pool, SweeperRightPool, kVal13Shot, 32, 50, FallFrom(100, 30), DriftLeft(30), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kSweeperRightDropShot3 =
    DropShots(SweeperRightDropShot3Pool, SweeperRightPool, kVal13Shot, 32, 50, FallFrom(100, 30), DriftRight(30), 24,
              OnBomb::kClear, kFrameRandom10);

void FireSweeperRightAimedShot1();
void MoveSweeperRightAimedShot1();
void DrawSweeperRightAimedShot1();
void FireSweeperRightAimedStream1();
void MoveSweeperRightAimedStream1();
void DrawSweeperRightAimedStream1();
void FireSweeperRightAimedStream2();
void MoveSweeperRightAimedStream2();
void DrawSweeperRightAimedStream2();
void FireSweeperRightDropShot1();
void MoveSweeperRightDropShot1();
void DrawSweeperRightDropShot1();
void FireSweeperRightDropShot2();
void MoveSweeperRightDropShot2();
void DrawSweeperRightDropShot2();
void FireSweeperRightDropShot3();
void MoveSweeperRightDropShot3();
void DrawSweeperRightDropShot3();
