// The shot groups both side divers carry, over the divers' shared row-maker: a column that leans the way the ship
// flies, then the shared drops. In the order the stage reset parks them: ShotColumn1, DropShot1 ... DropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/kinds/diver_drops.h"

// Both sets take the same argument pattern: ship pool, lean, then the column pool and drop pools 1
// to 5. The left diver is given kLeansRight and the right diver kLeansLeft.
inline constexpr DiverShotSet kSideDiverLeftShotSet = DiverShots(
    SideDiverLeftPool, kLeansRight, SideDiverLeftShotColumn1Pool, SideDiverLeftDropShot1Pool,
    SideDiverLeftDropShot2Pool, SideDiverLeftDropShot3Pool, SideDiverLeftDropShot4Pool, SideDiverLeftDropShot5Pool);
// The right set mirrors the left one argument for argument, with Right pools and kLeansLeft in
// place of Left pools and kLeansRight.
inline constexpr DiverShotSet kSideDiverRightShotSet = DiverShots(
    SideDiverRightPool, kLeansLeft, SideDiverRightShotColumn1Pool, SideDiverRightDropShot1Pool,
    SideDiverRightDropShot2Pool, SideDiverRightDropShot3Pool, SideDiverRightDropShot4Pool, SideDiverRightDropShot5Pool);

// The rows by name, each side beside its twin.
inline constexpr const ShotColumnGroup& kSideDiverLeftShotColumn1 = kSideDiverLeftShotSet.shotColumn1;
// These are references bound to members of the two sets, not separate objects, so the wrappers in
// side_diver_shots.cpp read the set values directly and an edit to a DiverShots call changes every
// named group it feeds. Each drop name reaches through the set's drops member, so the five drop
// groups of a side sit in one nested block.
inline constexpr const ShotColumnGroup& kSideDiverRightShotColumn1 = kSideDiverRightShotSet.shotColumn1;
inline constexpr const DropShotGroup& kSideDiverLeftDropShot1 = kSideDiverLeftShotSet.drops.dropShot1;
inline constexpr const DropShotGroup& kSideDiverRightDropShot1 = kSideDiverRightShotSet.drops.dropShot1;
inline constexpr const DropShotGroup& kSideDiverLeftDropShot2 = kSideDiverLeftShotSet.drops.dropShot2;
inline constexpr const DropShotGroup& kSideDiverRightDropShot2 = kSideDiverRightShotSet.drops.dropShot2;
inline constexpr const DropShotGroup& kSideDiverLeftDropShot3 = kSideDiverLeftShotSet.drops.dropShot3;
inline constexpr const DropShotGroup& kSideDiverRightDropShot3 = kSideDiverRightShotSet.drops.dropShot3;
inline constexpr const DropShotGroup& kSideDiverLeftDropShot4 = kSideDiverLeftShotSet.drops.dropShot4;
inline constexpr const DropShotGroup& kSideDiverRightDropShot4 = kSideDiverRightShotSet.drops.dropShot4;
inline constexpr const DropShotGroup& kSideDiverLeftDropShot5 = kSideDiverLeftShotSet.drops.dropShot5;
inline constexpr const DropShotGroup& kSideDiverRightDropShot5 = kSideDiverRightShotSet.drops.dropShot5;

// Defined in side_diver_shots.cpp as one-line wrappers; the drop trios below are marked unwired,
// these column trios are not.
void FireSideDiverLeftShotColumn1();
void MoveSideDiverLeftShotColumn1();
void DrawSideDiverLeftShotColumn1();
void FireSideDiverRightShotColumn1();
void MoveSideDiverRightShotColumn1();
void DrawSideDiverRightShotColumn1();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void FireSideDiverLeftDropShot1();
void MoveSideDiverLeftDropShot1();
void DrawSideDiverLeftDropShot1();
void FireSideDiverRightDropShot1();
void MoveSideDiverRightDropShot1();
void DrawSideDiverRightDropShot1();
void FireSideDiverLeftDropShot2();
void MoveSideDiverLeftDropShot2();
void DrawSideDiverLeftDropShot2();
void FireSideDiverRightDropShot2();
void MoveSideDiverRightDropShot2();
void DrawSideDiverRightDropShot2();
void FireSideDiverLeftDropShot3();
void MoveSideDiverLeftDropShot3();
void DrawSideDiverLeftDropShot3();
void FireSideDiverRightDropShot3();
void MoveSideDiverRightDropShot3();
void DrawSideDiverRightDropShot3();
void FireSideDiverLeftDropShot4();
void MoveSideDiverLeftDropShot4();
void DrawSideDiverLeftDropShot4();
void FireSideDiverRightDropShot4();
void MoveSideDiverRightDropShot4();
void DrawSideDiverRightDropShot4();
// Each drop's left and right trios follow the same order as the references above.
void FireSideDiverLeftDropShot5();
void MoveSideDiverLeftDropShot5();
void DrawSideDiverLeftDropShot5();
void FireSideDiverRightDropShot5();
void MoveSideDiverRightDropShot5();
void DrawSideDiverRightDropShot5();
