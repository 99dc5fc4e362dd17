// The shot groups of the DiagonalSquadronLeft kind, in the order the stage reset parks them:
// DiagonalSquadronLeftDropShot1, DiagonalSquadronLeftDropShot2, DiagonalSquadronLeftDropShot3,
// DiagonalSquadronLeftDropShot4, DiagonalSquadronLeftDropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Drop shots: pool, ships, picture, offset x, y, fall speed, drift, box top, bomb, reset frame.
inline constexpr DropShotGroup kDiagonalSquadronLeftDropShot1 =
    DropShots(DiagonalSquadronLeftDropShot1Pool, DiagonalSquadronLeftPool, kVal13Shot, 37, 40, FallAt(130), Straight(),
              24, OnBomb::kKeep, kFrameRandom10);
// All five rows share kVal13Shot, FallAt(130), OnBomb::kKeep and kFrameRandom10. Only the offsets,
// drift and box top set them apart. Groups 2 and 3 form a mirrored pair: both leave from offset
// 37, 44 and differ only in DriftLeft(20) against DriftRight(20).
inline constexpr DropShotGroup kDiagonalSquadronLeftDropShot2 =
    DropShots(DiagonalSquadronLeftDropShot2Pool, DiagonalSquadronLeftPool, kVal13Shot, 37, 44, FallAt(130),
              DriftLeft(20), 24, OnBomb::kKeep, kFrameRandom10);
inline constexpr DropShotGroup kDiagonalSquadronLeftDropShot3 =
    DropShots(DiagonalSquadronLeftDropShot3Pool, DiagonalSquadronLeftPool, kVal13Shot, 37, 44, FallAt(130),
              DriftRight(20), 24, OnBomb::kKeep, kFrameRandom10);
// Groups 4 and 5 are the wider pair, drifting 40 each way from y offset 30. Group 4 keeps x 37 and
// box top 24.
inline constexpr DropShotGroup kDiagonalSquadronLeftDropShot4 =
    DropShots(DiagonalSquadronLeftDropShot4Pool, DiagonalSquadronLeftPool, kVal13Shot, 37, 30, FallAt(130),
              DriftLeft(40), 24, OnBomb::kKeep, kFrameRandom10);
// The only row whose x offset (42) and box top (20) differ from the others' 37 and 24.
inline constexpr DropShotGroup kDiagonalSquadronLeftDropShot5 =
    DropShots(DiagonalSquadronLeftDropShot5Pool, DiagonalSquadronLeftPool, kVal13Shot, 42, 30, FallAt(130),
              DriftRight(40), 20, OnBomb::kKeep, kFrameRandom10);

// One Fire, Move and Draw per group, in group order. Each is defined in the .cpp as a forward of
// that group's row.
void FireDiagonalSquadronLeftDropShot1();
void MoveDiagonalSquadronLeftDropShot1();
void DrawDiagonalSquadronLeftDropShot1();
void FireDiagonalSquadronLeftDropShot2();
void MoveDiagonalSquadronLeftDropShot2();
void DrawDiagonalSquadronLeftDropShot2();
void FireDiagonalSquadronLeftDropShot3();
void MoveDiagonalSquadronLeftDropShot3();
void DrawDiagonalSquadronLeftDropShot3();
void FireDiagonalSquadronLeftDropShot4();
void MoveDiagonalSquadronLeftDropShot4();
void DrawDiagonalSquadronLeftDropShot4();
void FireDiagonalSquadronLeftDropShot5();
void MoveDiagonalSquadronLeftDropShot5();
void DrawDiagonalSquadronLeftDropShot5();
