// The shot groups of the JetCarrier kind, in the order the stage reset parks them:
// JetCarrierShotColumn1, JetCarrierDropShot1, JetCarrierDropShot2, JetCarrierDropShot3.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"

// The column fires from (32, 54): the same x as the JetBomber columns, while the drop groups below
// fire from (22, 50).
inline constexpr ShotColumnGroup kJetCarrierShotColumn1 =
    ShotColumns(JetCarrierShotColumn1Pool, JetCarrierPool, kVal15lNeedle).FiredFrom(32, 54);
// The straight drop uses FallFrom(140, 70), while the two drifting ones use FallAt(150) with
// drifts of 20 left and right. All three clear on a bomb and, unlike the JetBomber's drop groups,
// set ResetFrame(kFrameZero).
inline constexpr DropShotGroup kJetCarrierDropShot1 =
    DropShots(JetCarrierDropShot1Pool, JetCarrierPool, kVal13Shot, FallFrom(140, 70), Straight(), OnBomb::kClear)
        .FiredFrom(22, 50)
        .ResetFrame(kFrameZero);
inline constexpr DropShotGroup kJetCarrierDropShot2 =
    DropShots(JetCarrierDropShot2Pool, JetCarrierPool, kVal13Shot, FallAt(150), DriftLeft(20), OnBomb::kClear)
        .FiredFrom(22, 50)
        .ResetFrame(kFrameZero);
inline constexpr DropShotGroup kJetCarrierDropShot3 =
    DropShots(JetCarrierDropShot3Pool, JetCarrierPool, kVal13Shot, FallAt(150), DriftRight(20), OnBomb::kClear)
        .FiredFrom(22, 50)
        .ResetFrame(kFrameZero);

void FireJetCarrierShotColumn1();
void MoveJetCarrierShotColumn1();
void DrawJetCarrierShotColumn1();
void FireJetCarrierDropShot1();
void MoveJetCarrierDropShot1();
void DrawJetCarrierDropShot1();
void FireJetCarrierDropShot2();
void MoveJetCarrierDropShot2();
void DrawJetCarrierDropShot2();
void FireJetCarrierDropShot3();
void MoveJetCarrierDropShot3();
void DrawJetCarrierDropShot3();
