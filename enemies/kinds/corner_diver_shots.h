// The shot groups both corner divers carry, over the divers' shared row-maker: a column that leans the way the ship
// flies, then the shared drops. In the order the stage reset parks them: ShotColumn1, DropShot1 ... DropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/kinds/diver_drops.h"

// The left diver's set: DiverShots takes the ship pool, the column's lean and six shot pools in
// the order column, then drops 1 to 5, and builds every row from them. The left and right rows
// therefore differ only in these arguments.
inline constexpr DiverShotSet kCornerDiverLeftShotSet =
    DiverShots(CornerDiverLeftPool, kLeansRight, CornerDiverLeftShotColumn1Pool, CornerDiverLeftDropShot1Pool,
               CornerDiverLeftDropShot2Pool, CornerDiverLeftDropShot3Pool, CornerDiverLeftDropShot4Pool,
               CornerDiverLeftDropShot5Pool);
// The right twin passes kLeansLeft, the right diver's ship pool and the right diver's shot pools.
inline constexpr DiverShotSet kCornerDiverRightShotSet =
    DiverShots(CornerDiverRightPool, kLeansLeft, CornerDiverRightShotColumn1Pool, CornerDiverRightDropShot1Pool,
               CornerDiverRightDropShot2Pool, CornerDiverRightDropShot3Pool, CornerDiverRightDropShot4Pool,
               CornerDiverRightDropShot5Pool);

// The rows by name, each side beside its twin.
inline constexpr const ShotColumnGroup& kCornerDiverLeftShotColumn1 = kCornerDiverLeftShotSet.shotColumn1;
// Each name binds a const reference to a member of its side's set, so every row exists once,
// inside the set, and the names always agree with it.
inline constexpr const ShotColumnGroup& kCornerDiverRightShotColumn1 = kCornerDiverRightShotSet.shotColumn1;
// The drop rows sit one level deeper, under the set's drops member, as dropShot1 to dropShot5.
inline constexpr const DropShotGroup& kCornerDiverLeftDropShot1 = kCornerDiverLeftShotSet.drops.dropShot1;
inline constexpr const DropShotGroup& kCornerDiverRightDropShot1 = kCornerDiverRightShotSet.drops.dropShot1;
inline constexpr const DropShotGroup& kCornerDiverLeftDropShot2 = kCornerDiverLeftShotSet.drops.dropShot2;
inline constexpr const DropShotGroup& kCornerDiverRightDropShot2 = kCornerDiverRightShotSet.drops.dropShot2;
inline constexpr const DropShotGroup& kCornerDiverLeftDropShot3 = kCornerDiverLeftShotSet.drops.dropShot3;
inline constexpr const DropShotGroup& kCornerDiverRightDropShot3 = kCornerDiverRightShotSet.drops.dropShot3;
inline constexpr const DropShotGroup& kCornerDiverLeftDropShot4 = kCornerDiverLeftShotSet.drops.dropShot4;
inline constexpr const DropShotGroup& kCornerDiverRightDropShot4 = kCornerDiverRightShotSet.drops.dropShot4;
inline constexpr const DropShotGroup& kCornerDiverLeftDropShot5 = kCornerDiverLeftShotSet.drops.dropShot5;
inline constexpr const DropShotGroup& kCornerDiverRightDropShot5 = kCornerDiverRightShotSet.drops.dropShot5;

// Fire, Move and Draw for each group, left before right, each defined in corner_diver_shots.cpp as
// a one-line forward to the shared routine.
void FireCornerDiverLeftShotColumn1();
void MoveCornerDiverLeftShotColumn1();
void DrawCornerDiverLeftShotColumn1();
void FireCornerDiverRightShotColumn1();
void MoveCornerDiverRightShotColumn1();
void DrawCornerDiverRightShotColumn1();
void FireCornerDiverLeftDropShot1();
void MoveCornerDiverLeftDropShot1();
void DrawCornerDiverLeftDropShot1();
void FireCornerDiverRightDropShot1();
void MoveCornerDiverRightDropShot1();
void DrawCornerDiverRightDropShot1();
// The names follow one pattern, operation then side then group, and each trio uses the row of the
// same name.
void FireCornerDiverLeftDropShot2();
void MoveCornerDiverLeftDropShot2();
void DrawCornerDiverLeftDropShot2();
void FireCornerDiverRightDropShot2();
void MoveCornerDiverRightDropShot2();
void DrawCornerDiverRightDropShot2();
void FireCornerDiverLeftDropShot3();
void MoveCornerDiverLeftDropShot3();
void DrawCornerDiverLeftDropShot3();
void FireCornerDiverRightDropShot3();
void MoveCornerDiverRightDropShot3();
void DrawCornerDiverRightDropShot3();
void FireCornerDiverLeftDropShot4();
void MoveCornerDiverLeftDropShot4();
void DrawCornerDiverLeftDropShot4();
void FireCornerDiverRightDropShot4();
void MoveCornerDiverRightDropShot4();
void DrawCornerDiverRightDropShot4();
void FireCornerDiverLeftDropShot5();
void MoveCornerDiverLeftDropShot5();
void DrawCornerDiverLeftDropShot5();
void FireCornerDiverRightDropShot5();
void MoveCornerDiverRightDropShot5();
void DrawCornerDiverRightDropShot5();
