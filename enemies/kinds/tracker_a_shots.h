// The shot groups of the TrackerA kind, in the order the stage reset parks them:
// TrackerAAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed shots: pool, ships, picture, offset x, y, speed base and random range, aim offset,
// exit margin, right edge, box left, box top, reset frame.
inline constexpr AimedShotGroup kTrackerAAimedShot1 =
    AimedShots(TrackerAAimedShot1Pool, TrackerAPool, kVall302Shot, 25, 50, 130, 50, 15, 30, RightEdge::kScreen, 0, 10,
               kFrameRandom10);

void FireTrackerAAimedShot1();
void MoveTrackerAAimedShot1();
void DrawTrackerAAimedShot1();
