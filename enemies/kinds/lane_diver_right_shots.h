// The shot groups of the LaneDiverRight kind, in the order the stage reset parks them:
// LaneDiverRightAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed shots: pool, ships, picture, offset x, y, speed base and random range, aim offset,
// exit margin, right edge, box left, box top, reset frame.
inline constexpr AimedShotGroup kLaneDiverRightAimedShot1 =
    AimedShots(LaneDiverRightAimedShot1Pool, LaneDiverRightPool, kVall302Shot, 15, 50, 100, 100, 15, 30,
               RightEdge::kScreen, 0, 10, kFrameRandom10);

void FireLaneDiverRightAimedShot1();
void MoveLaneDiverRightAimedShot1();
void DrawLaneDiverRightAimedShot1();
