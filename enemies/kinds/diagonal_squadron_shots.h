// The shot groups both diagonal squadrons carry: the divers' shared drops over a side's ships and pools.
// In the order the stage reset parks them: DropShot1 ... DropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/kinds/diver_drops.h"

// DiverDrops fills all five groups from one ship pool and five shot pools. Its template gives
// every array the same length N, so a shot pool sized differently from DiagonalSquadronLeftPool
// fails to compile.
inline constexpr DiverDropSet kDiagonalSquadronLeftShotSet =
    DiverDrops(DiagonalSquadronLeftPool, DiagonalSquadronLeftDropShot1Pool, DiagonalSquadronLeftDropShot2Pool,
               DiagonalSquadronLeftDropShot3Pool, DiagonalSquadronLeftDropShot4Pool, DiagonalSquadronLeftDropShot5Pool);
// The right set is the same call on the right pools. Drifts are not mirrored, so DriftLeft stays
// leftward on both sides and the pair shapes match.
inline constexpr DiverDropSet kDiagonalSquadronRightShotSet = DiverDrops(
    DiagonalSquadronRightPool, DiagonalSquadronRightDropShot1Pool, DiagonalSquadronRightDropShot2Pool,
    DiagonalSquadronRightDropShot3Pool, DiagonalSquadronRightDropShot4Pool, DiagonalSquadronRightDropShot5Pool);

// The rows by name, each side beside its twin.
inline constexpr const DropShotGroup& kDiagonalSquadronLeftDropShot1 = kDiagonalSquadronLeftShotSet.dropShot1;
// These names are references into the two sets, not copies. kDiagonalSquadronRightDropShot1 and
// the set's dropShot1 are one object, so a row's values are changed in DiverDrops, not here.
inline constexpr const DropShotGroup& kDiagonalSquadronRightDropShot1 = kDiagonalSquadronRightShotSet.dropShot1;
inline constexpr const DropShotGroup& kDiagonalSquadronLeftDropShot2 = kDiagonalSquadronLeftShotSet.dropShot2;
inline constexpr const DropShotGroup& kDiagonalSquadronRightDropShot2 = kDiagonalSquadronRightShotSet.dropShot2;
inline constexpr const DropShotGroup& kDiagonalSquadronLeftDropShot3 = kDiagonalSquadronLeftShotSet.dropShot3;
inline constexpr const DropShotGroup& kDiagonalSquadronRightDropShot3 = kDiagonalSquadronRightShotSet.dropShot3;
inline constexpr const DropShotGroup& kDiagonalSquadronLeftDropShot4 = kDiagonalSquadronLeftShotSet.dropShot4;
inline constexpr const DropShotGroup& kDiagonalSquadronRightDropShot4 = kDiagonalSquadronRightShotSet.dropShot4;
inline constexpr const DropShotGroup& kDiagonalSquadronLeftDropShot5 = kDiagonalSquadronLeftShotSet.dropShot5;
inline constexpr const DropShotGroup& kDiagonalSquadronRightDropShot5 = kDiagonalSquadronRightShotSet.dropShot5;

// Each group's Fire, Move and Draw are defined in diagonal_squadron_shots.cpp as forwards of the
// matching reference above. They are listed left then right for each group number.
void FireDiagonalSquadronLeftDropShot1();
void MoveDiagonalSquadronLeftDropShot1();
void DrawDiagonalSquadronLeftDropShot1();
void FireDiagonalSquadronRightDropShot1();
void MoveDiagonalSquadronRightDropShot1();
void DrawDiagonalSquadronRightDropShot1();
void FireDiagonalSquadronLeftDropShot2();
void MoveDiagonalSquadronLeftDropShot2();
void DrawDiagonalSquadronLeftDropShot2();
void FireDiagonalSquadronRightDropShot2();
void MoveDiagonalSquadronRightDropShot2();
void DrawDiagonalSquadronRightDropShot2();
void FireDiagonalSquadronLeftDropShot3();
void MoveDiagonalSquadronLeftDropShot3();
void DrawDiagonalSquadronLeftDropShot3();
void FireDiagonalSquadronRightDropShot3();
void MoveDiagonalSquadronRightDropShot3();
void DrawDiagonalSquadronRightDropShot3();
// Groups 1 to 4 are declared for both sides before group 5.
void FireDiagonalSquadronLeftDropShot4();
void MoveDiagonalSquadronLeftDropShot4();
void DrawDiagonalSquadronLeftDropShot4();
void FireDiagonalSquadronRightDropShot4();
void MoveDiagonalSquadronRightDropShot4();
void DrawDiagonalSquadronRightDropShot4();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void FireDiagonalSquadronLeftDropShot5();
void MoveDiagonalSquadronLeftDropShot5();
void DrawDiagonalSquadronLeftDropShot5();
void FireDiagonalSquadronRightDropShot5();
void MoveDiagonalSquadronRightDropShot5();
void DrawDiagonalSquadronRightDropShot5();
