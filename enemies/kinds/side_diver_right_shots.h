// The shot groups of the SideDiverRight kind, in the order the stage reset parks them:
// SideDiverRightShotColumn1, SideDiverRightDropShot1, SideDiverRightDropShot2, SideDiverRightDropShot3,
// SideDiverRightDropShot4, SideDiverRightDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"

// Shot columns: pool, ships, picture, offset x, y, sideways speed base and step per shot,
// exit margin, box left.
inline constexpr ShotColumnGroup kSideDiverRightShotColumn1 =
    ShotColumns(SideDiverRightShotColumn1Pool, SideDiverRightPool, kVal151lDownLeft, 10, 50, -140, -20, 30, 0);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kSideDiverRightDropShot1 =
    DropShots(SideDiverRightDropShot1Pool, SideDiverRightPool, kVal13Shot, 37, 40, FallAt(130), Straight(), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverRightDropShot2 =
    DropShots(SideDiverRightDropShot2Pool, SideDiverRightPool, kVal13Shot, 37, 44, FallAt(130), DriftLeft(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverRightDropShot3 =
    DropShots(SideDiverRightDropShot3Pool, SideDiverRightPool, kVal13Shot, 37, 44, FallAt(130), DriftRight(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverRightDropShot4 =
    DropShots(SideDiverRightDropShot4Pool, SideDiverRightPool, kVal13Shot, 37, 30, FallAt(130), DriftLeft(40), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverRightDropShot5 =
    DropShots(SideDiverRightDropShot5Pool, SideDiverRightPool, kVal13Shot, 42, 30, FallAt(130), DriftRight(40), 20,
              OnBomb::kKeep, kFrameRandom10);

void FireSideDiverRightShotColumn1();
void MoveSideDiverRightShotColumn1();
void DrawSideDiverRightShotColumn1();
void FireSideDiverRightDropShot1();
void MoveSideDiverRightDropShot1();
void DrawSideDiverRightDropShot1();
void FireSideDiverRightDropShot2();
void MoveSideDiverRightDropShot2();
void DrawSideDiverRightDropShot2();
void FireSideDiverRightDropShot3();
void MoveSideDiverRightDropShot3();
void DrawSideDiverRightDropShot3();
void FireSideDiverRightDropShot4();
void MoveSideDiverRightDropShot4();
void DrawSideDiverRightDropShot4();
void FireSideDiverRightDropShot5();
void MoveSideDiverRightDropShot5();
void DrawSideDiverRightDropShot5();
