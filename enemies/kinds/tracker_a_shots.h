// The shot groups of the TrackerA kind, in the order the stage reset parks them:
// TrackerAAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

inline constexpr AimedShotGroup kTrackerAAimedShot1 =
    AimedShots(TrackerAAimedShot1Pool, TrackerAPool, kVall302Shot, SpeedFrom(130, 50)).FiredFrom(25, 50).AimedOff(15);

void FireTrackerAAimedShot1();
void MoveTrackerAAimedShot1();
void DrawTrackerAAimedShot1();
