// The shot groups of the TrackerB kind, in the order the stage reset parks them:
// TrackerBAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

inline constexpr AimedShotGroup kTrackerBAimedShot1 =
    AimedShots(TrackerBAimedShot1Pool, TrackerBPool, kVall302Shot, SpeedFrom(140, 50))
        .FiredFrom(25, 50)
        .AimedOff(15)
        .ResetFrame(kFrameZero);

void FireTrackerBAimedShot1();
void MoveTrackerBAimedShot1();
void DrawTrackerBAimedShot1();
