// The shot groups of the SideDiverLeft kind, in the order the stage reset parks them:
// SideDiverLeftShotColumn1, SideDiverLeftDropShot1, SideDiverLeftDropShot2, SideDiverLeftDropShot3,
// SideDiverLeftDropShot4, SideDiverLeftDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"

// Shot columns: pool, ships, picture, offset x, y, sideways speed base and step per shot,
// exit margin, box left.
inline constexpr ShotColumnGroup kSideDiverLeftShotColumn1 =
    ShotColumns(SideDiverLeftShotColumn1Pool, SideDiverLeftPool, kVal151lDownRight, 50, 50, 140, 20, 30, 0);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kSideDiverLeftDropShot1 =
    DropShots(SideDiverLeftDropShot1Pool, SideDiverLeftPool, kVal13Shot, 37, 40, FallAt(130), Straight(), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverLeftDropShot2 =
    DropShots(SideDiverLeftDropShot2Pool, SideDiverLeftPool, kVal13Shot, 37, 44, FallAt(130), DriftLeft(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverLeftDropShot3 =
    DropShots(SideDiverLeftDropShot3Pool, SideDiverLeftPool, kVal13Shot, 37, 44, FallAt(130), DriftRight(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverLeftDropShot4 =
    DropShots(SideDiverLeftDropShot4Pool, SideDiverLeftPool, kVal13Shot, 37, 30, FallAt(130), DriftLeft(40), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kSideDiverLeftDropShot5 =
    DropShots(SideDiverLeftDropShot5Pool, SideDiverLeftPool, kVal13Shot, 42, 30, FallAt(130), DriftRight(40), 20,
              OnBomb::kKeep, kFrameRandom10);

void FireSideDiverLeftShotColumn1();
void MoveSideDiverLeftShotColumn1();
void DrawSideDiverLeftShotColumn1();
void FireSideDiverLeftDropShot1();
void MoveSideDiverLeftDropShot1();
void DrawSideDiverLeftDropShot1();
void FireSideDiverLeftDropShot2();
void MoveSideDiverLeftDropShot2();
void DrawSideDiverLeftDropShot2();
void FireSideDiverLeftDropShot3();
void MoveSideDiverLeftDropShot3();
void DrawSideDiverLeftDropShot3();
void FireSideDiverLeftDropShot4();
void MoveSideDiverLeftDropShot4();
void DrawSideDiverLeftDropShot4();
void FireSideDiverLeftDropShot5();
void MoveSideDiverLeftDropShot5();
void DrawSideDiverLeftDropShot5();
