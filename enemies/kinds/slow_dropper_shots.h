// The shot groups of the SlowDropper kind, in the order the stage reset parks them:
// SlowDropperAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

inline constexpr AimedShotGroup kSlowDropperAimedShot1 =
    AimedShots(SlowDropperAimedShot1Pool, SlowDropperPool, kVall302Shot, SpeedFrom(150, 50))
        .FiredFrom(25, 50)
        .AimedOff(15)
        .ResetFrame(kFrameZero);

void FireSlowDropperAimedShot1();
void MoveSlowDropperAimedShot1();
void DrawSlowDropperAimedShot1();
