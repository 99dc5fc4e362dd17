// The shot groups of the TrackerB kind, in the order the stage reset parks them:
// TrackerBAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed shots: pool, ships, picture, offset x, y, speed base and random range, aim offset,
// exit margin, right edge, box left, box top, reset frame.
inline constexpr AimedShotGroup kTrackerBAimedShot1 = AimedShots(
    TrackerBAimedShot1Pool, TrackerBPool, kVall302Shot, 25, 50, 140, 50, 15, 30, RightEdge::kScreen, 0, 10, kFrameZero);

void FireTrackerBAimedShot1();
void MoveTrackerBAimedShot1();
void DrawTrackerBAimedShot1();
