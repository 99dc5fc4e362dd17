// The shot groups of the DiagonalSquadronRight kind, in the order the stage reset parks them:
// DiagonalSquadronRightDropShot1, DiagonalSquadronRightDropShot2, DiagonalSquadronRightDropShot3,
// DiagonalSquadronRightDropShot4, DiagonalSquadronRightDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kDiagonalSquadronRightDropShot1 =
    DropShots(DiagonalSquadronRightDropShot1Pool, DiagonalSquadronRightPool, kVal13Shot, 37, 40, FallAt(130),
              Straight(), 24, OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kDiagonalSquadronRightDropShot2 =
    DropShots(DiagonalSquadronRightDropShot2Pool, DiagonalSquadronRightPool, kVal13Shot, 37, 44, FallAt(130),
              DriftLeft(20), 24, OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kDiagonalSquadronRightDropShot3 =
    DropShots(DiagonalSquadronRightDropShot3Pool, DiagonalSquadronRightPool, kVal13Shot, 37, 44, FallAt(130),
              DriftRight(20), 24, OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kDiagonalSquadronRightDropShot4 =
    DropShots(DiagonalSquadronRightDropShot4Pool, DiagonalSquadronRightPool, kVal13Shot, 37, 30, FallAt(130),
              DriftLeft(40), 24, OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kDiagonalSquadronRightDropShot5 =
    DropShots(DiagonalSquadronRightDropShot5Pool, DiagonalSquadronRightPool, kVal13Shot, 42, 30, FallAt(130),
              DriftRight(40), 20, OnBomb::kKeep, kFrameRandom10);

void FireDiagonalSquadronRightDropShot1();
void MoveDiagonalSquadronRightDropShot1();
void DrawDiagonalSquadronRightDropShot1();
void FireDiagonalSquadronRightDropShot2();
void MoveDiagonalSquadronRightDropShot2();
void DrawDiagonalSquadronRightDropShot2();
void FireDiagonalSquadronRightDropShot3();
void MoveDiagonalSquadronRightDropShot3();
void DrawDiagonalSquadronRightDropShot3();
void FireDiagonalSquadronRightDropShot4();
void MoveDiagonalSquadronRightDropShot4();
void DrawDiagonalSquadronRightDropShot4();
void FireDiagonalSquadronRightDropShot5();
void MoveDiagonalSquadronRightDropShot5();
void DrawDiagonalSquadronRightDropShot5();
