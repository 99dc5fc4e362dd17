// The shot groups of the SweeperLeft kind, in the order the stage reset parks them:
// SweeperLeftAimedShot1, SweeperLeftAimedStream1, SweeperLeftAimedStream2, SweeperLeftDropShot1, SweeperLeftDropShot2,
// SweeperLeftDropShot3.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed shots: pool, ships, picture, offset x, y, speed base and random range, aim offset,
// exit margin, right edge, box left, box top, reset frame.
inline constexpr AimedShotGroup kSweeperLeftAimedShot1 =
    AimedShots(SweeperLeftAimedShot1Pool, SweeperLeftPool, kVall302Shot, 25, 30, 150, 50, 15, 30, RightEdge::kScreen, 0,
               10, kFrameRandom10);
// Aimed streams: pool, gun (ships, ship, x, y, aim offset), speeds, freeing, freed shots, picture,
// slots drawn, right edge, bomb, reset frame; per-ship lines: pool, ships, gun x, y, aim offset,
// speeds, picture, right edge.
inline constexpr AimedStreamGroup kSweeperLeftAimedStream1 =
    SingleLine(SweeperLeftAimedStream1Pool, ShipGun(SweeperLeftPool, 0, 30, 40, 22), {{120, 160, 200, 240}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
inline constexpr AimedStreamGroup kSweeperLeftAimedStream2 =
    SingleLine(SweeperLeftAimedStream2Pool, ShipGun(SweeperLeftPool, 1, 30, 40, 22), {{120, 160, 200, 240, 280}},
               LineFreeing::kEachShot, FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField,
               OnBomb::kClear, kFrameRandom10);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kSweeperLeftDropShot1 =
    DropShots(SweeperLeftDropShot1Pool, SweeperLeftPool, kVal13Shot, 32, 50, FallFrom(100, 30), Straight(), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kSweeperLeftDropShot2 =
    DropShots(SweeperLeftDropShot2Pool, SweeperLeftPool, kVal13Shot, 32, 50, FallFrom(100, 30), DriftLeft(30), 24,
              OnBomb::kClear, kFrameRandom10);
inline constexpr DropShotGroup kSweeperLeftDropShot3 =
    DropShots(SweeperLeftDropShot3Pool, SweeperLeftPool, kVal13Shot, 32, 50, FallFrom(100, 30), DriftRight(30), 24,
              OnBomb::kClear, kFrameRandom10);

void FireSweeperLeftAimedShot1();
void MoveSweeperLeftAimedShot1();
void DrawSweeperLeftAimedShot1();
void FireSweeperLeftAimedStream1();
void MoveSweeperLeftAimedStream1();
void DrawSweeperLeftAimedStream1();
void FireSweeperLeftAimedStream2();
void MoveSweeperLeftAimedStream2();
void DrawSweeperLeftAimedStream2();
void FireSweeperLeftDropShot1();
void MoveSweeperLeftDropShot1();
void DrawSweeperLeftDropShot1();
void FireSweeperLeftDropShot2();
void MoveSweeperLeftDropShot2();
void DrawSweeperLeftDropShot2();
void FireSweeperLeftDropShot3();
void MoveSweeperLeftDropShot3();
void DrawSweeperLeftDropShot3();
