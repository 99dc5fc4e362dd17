// The shot groups of the JetBomber kind, in the order the stage reset parks them:
// JetBomberDropShot1, JetBomberDropShot2, JetBomberDropShot3, JetBomberDropShot4, JetBomberDropShot5,
// JetBomberShotColumn1, JetBomberShotColumn2, JetBomberShotColumn3, JetBomberShotColumn4, JetBomberShotColumn5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"

// The five drop groups share their ship pool, picture, FallFrom(100, 50), OnBomb::kClear and
// firing point (32, 70). Only the drift changes: straight, then 30 left and right, then 46 left
// and right, so groups 2/3 and 4/5 are mirror pairs.
inline constexpr DropShotGroup kJetBomberDropShot1 =
    DropShots(JetBomberDropShot1Pool, JetBomberPool, kVal2Strip, FallFrom(100, 50), Straight(), OnBomb::kClear)
        .FiredFrom(32, 70);
inline constexpr DropShotGroup kJetBomberDropShot2 =
    DropShots(JetBomberDropShot2Pool, JetBomberPool, kVal2Strip, FallFrom(100, 50), DriftLeft(30), OnBomb::kClear)
        .FiredFrom(32, 70);
inline constexpr DropShotGroup kJetBomberDropShot3 =
    DropShots(JetBomberDropShot3Pool, JetBomberPool, kVal2Strip, FallFrom(100, 50), DriftRight(30), OnBomb::kClear)
        .FiredFrom(32, 70);
inline constexpr DropShotGroup kJetBomberDropShot4 =
    DropShots(JetBomberDropShot4Pool, JetBomberPool, kVal2Strip, FallFrom(100, 50), DriftLeft(46), OnBomb::kClear)
        .FiredFrom(32, 70);
inline constexpr DropShotGroup kJetBomberDropShot5 =
    DropShots(JetBomberDropShot5Pool, JetBomberPool, kVal2Strip, FallFrom(100, 50), DriftRight(46), OnBomb::kClear)
        .FiredFrom(32, 70);
// The columns fan out in mirror pairs. Column 1 fires at (32, 70) with no sideways value; 2 and 3
// fire at (32, 67) with Sideways -8 and 8; 4 and 5 fire at (32, 63) with -17 and 17. The wider a
// pair's sideways value, the smaller its y: 0, 8, 17 against 70, 67, 63.
inline constexpr ShotColumnGroup kJetBomberShotColumn1 =
    ShotColumns(JetBomberShotColumn1Pool, JetBomberPool, kVal15lNeedle).FiredFrom(32, 70);
inline constexpr ShotColumnGroup kJetBomberShotColumn2 =
    ShotColumns(JetBomberShotColumn2Pool, JetBomberPool, kVal15lNeedle).FiredFrom(32, 67).Sideways(-8, 0);
inline constexpr ShotColumnGroup kJetBomberShotColumn3 =
    ShotColumns(JetBomberShotColumn3Pool, JetBomberPool, kVal15lNeedle).FiredFrom(32, 67).Sideways(8, 0);
inline constexpr ShotColumnGroup kJetBomberShotColumn4 =
    ShotColumns(JetBomberShotColumn4Pool, JetBomberPool, kVal15lNeedle).FiredFrom(32, 63).Sideways(-17, 0);
inline constexpr ShotColumnGroup kJetBomberShotColumn5 =
    ShotColumns(JetBomberShotColumn5Pool, JetBomberPool, kVal15lNeedle).FiredFrom(32, 63).Sideways(17, 0);

// Three entry points per group, in the same order as the constants above; their bodies in
// jet_bomber_shots.cpp pass the matching constant on.
void FireJetBomberDropShot1();
void MoveJetBomberDropShot1();
void DrawJetBomberDropShot1();
void FireJetBomberDropShot2();
void MoveJetBomberDropShot2();
void DrawJetBomberDropShot2();
void FireJetBomberDropShot3();
void MoveJetBomberDropShot3();
void DrawJetBomberDropShot3();
void FireJetBomberDropShot4();
void MoveJetBomberDropShot4();
void DrawJetBomberDropShot4();
void FireJetBomberDropShot5();
void MoveJetBomberDropShot5();
void DrawJetBomberDropShot5();
// The column operations go to the ShotColumns routines rather than the DropShots ones.
void FireJetBomberShotColumn1();
void MoveJetBomberShotColumn1();
void DrawJetBomberShotColumn1();
void FireJetBomberShotColumn2();
void MoveJetBomberShotColumn2();
void DrawJetBomberShotColumn2();
void FireJetBomberShotColumn3();
void MoveJetBomberShotColumn3();
void DrawJetBomberShotColumn3();
void FireJetBomberShotColumn4();
void MoveJetBomberShotColumn4();
void DrawJetBomberShotColumn4();
void FireJetBomberShotColumn5();
void MoveJetBomberShotColumn5();
void DrawJetBomberShotColumn5();
