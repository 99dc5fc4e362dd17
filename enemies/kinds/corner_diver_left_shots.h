// The shot groups of the CornerDiverLeft kind, in the order the stage reset parks them:
// CornerDiverLeftShotColumn1, CornerDiverLeftDropShot1, CornerDiverLeftDropShot2, CornerDiverLeftDropShot3,
// CornerDiverLeftDropShot4, CornerDiverLeftDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"

// Shot columns: pool, ships, picture, offset x, y, sideways speed base and step per shot,
// exit margin, box left.
inline constexpr ShotColumnGroup kCornerDiverLeftShotColumn1 =
    ShotColumns(CornerDiverLeftShotColumn1Pool, CornerDiverLeftPool, kVal151lDownRight, 50, 50, 140, 20, 30, 0);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kCornerDiverLeftDropShot1 =
    DropShots(CornerDiverLeftDropShot1Pool, CornerDiverLeftPool, kVal13Shot, 37, 40, FallAt(130), Straight(), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverLeftDropShot2 =
    DropShots(CornerDiverLeftDropShot2Pool, CornerDiverLeftPool, kVal13Shot, 37, 44, FallAt(130), DriftLeft(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverLeftDropShot3 =
    DropShots(CornerDiverLeftDropShot3Pool, CornerDiverLeftPool, kVal13Shot, 37, 44, FallAt(130), DriftRight(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverLeftDropShot4 =
    DropShots(CornerDiverLeftDropShot4Pool, CornerDiverLeftPool, kVal13Shot, 37, 30, FallAt(130), DriftLeft(40), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverLeftDropShot5 =
    DropShots(CornerDiverLeftDropShot5Pool, CornerDiverLeftPool, kVal13Shot, 42, 30, FallAt(130), DriftRight(40), 20,
              OnBomb::kKeep, kFrameRandom10);

void FireCornerDiverLeftShotColumn1();
void MoveCornerDiverLeftShotColumn1();
void DrawCornerDiverLeftShotColumn1();
void FireCornerDiverLeftDropShot1();
void MoveCornerDiverLeftDropShot1();
void DrawCornerDiverLeftDropShot1();
void FireCornerDiverLeftDropShot2();
void MoveCornerDiverLeftDropShot2();
void DrawCornerDiverLeftDropShot2();
void FireCornerDiverLeftDropShot3();
void MoveCornerDiverLeftDropShot3();
void DrawCornerDiverLeftDropShot3();
void FireCornerDiverLeftDropShot4();
void MoveCornerDiverLeftDropShot4();
void DrawCornerDiverLeftDropShot4();
void FireCornerDiverLeftDropShot5();
void MoveCornerDiverLeftDropShot5();
void DrawCornerDiverLeftDropShot5();
