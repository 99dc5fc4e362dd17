// The shot groups of the SlowDropper kind, in the order the stage reset parks them:
// SlowDropperAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed shots: pool, ships, picture, offset x, y, speed base and random range, aim offset,
// exit margin, right edge, box left, box top, reset frame.
inline constexpr AimedShotGroup kSlowDropperAimedShot1 =
    AimedShots(SlowDropperAimedShot1Pool, SlowDropperPool, kVall302Shot, 25, 50, 150, 50, 15, 30, RightEdge::kScreen, 0,
               10, kFrameZero);

void FireSlowDropperAimedShot1();
void MoveSlowDropperAimedShot1();
void DrawSlowDropperAimedShot1();
