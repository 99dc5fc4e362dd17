// The shot groups of the CornerDiverRight kind, in the order the stage reset parks them:
// CornerDiverRightShotColumn1, CornerDiverRightDropShot1, CornerDiverRightDropShot2, CornerDiverRightDropShot3,
// CornerDiverRightDropShot4, CornerDiverRightDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"

// Shot columns: pool, ships, picture, offset x, y, sideways speed base and step per shot,
// exit margin, box left.
inline constexpr ShotColumnGroup kCornerDiverRightShotColumn1 =
    ShotColumns(CornerDiverRightShotColumn1Pool, CornerDiverRightPool, kVal151lDownLeft, 10, 50, -140, -20, 30, 0);
// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kCornerDiverRightDropShot1 =
    DropShots(CornerDiverRightDropShot1Pool, CornerDiverRightPool, kVal13Shot, 37, 40, FallAt(130), Straight(), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverRightDropShot2 =
    DropShots(CornerDiverRightDropShot2Pool, CornerDiverRightPool, kVal13Shot, 37, 44, FallAt(130), DriftLeft(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverRightDropShot3 =
    DropShots(CornerDiverRightDropShot3Pool, CornerDiverRightPool, kVal13Shot, 37, 44, FallAt(130), DriftRight(20), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverRightDropShot4 =
    DropShots(CornerDiverRightDropShot4Pool, CornerDiverRightPool, kVal13Shot, 37, 30, FallAt(130), DriftLeft(40), 24,
              OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kCornerDiverRightDropShot5 =
    DropShots(CornerDiverRightDropShot5Pool, CornerDiverRightPool, kVal13Shot, 42, 30, FallAt(130), DriftRight(40), 20,
              OnBomb::kKeep, kFrameRandom10);

void FireCornerDiverRightShotColumn1();
void MoveCornerDiverRightShotColumn1();
void DrawCornerDiverRightShotColumn1();
void FireCornerDiverRightDropShot1();
void MoveCornerDiverRightDropShot1();
void DrawCornerDiverRightDropShot1();
void FireCornerDiverRightDropShot2();
void MoveCornerDiverRightDropShot2();
void DrawCornerDiverRightDropShot2();
void FireCornerDiverRightDropShot3();
void MoveCornerDiverRightDropShot3();
void DrawCornerDiverRightDropShot3();
void FireCornerDiverRightDropShot4();
void MoveCornerDiverRightDropShot4();
void DrawCornerDiverRightDropShot4();
void FireCornerDiverRightDropShot5();
void MoveCornerDiverRightDropShot5();
void DrawCornerDiverRightDropShot5();
