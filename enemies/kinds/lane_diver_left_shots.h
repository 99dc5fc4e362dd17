// The shot groups of the LaneDiverLeft kind, in the order the stage reset parks them:
// LaneDiverLeftAimedShot1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

// Aimed shots: pool, ships, picture, offset x, y, speed base and random range, aim offset,
// exit margin, right edge, box left, box top, reset frame.
inline constexpr AimedShotGroup kLaneDiverLeftAimedShot1 =
    AimedShots(LaneDiverLeftAimedShot1Pool, LaneDiverLeftPool, kVall302Shot, 15, 50, 100, 100, 15, 30,
               RightEdge::kScreen, 0, 10, kFrameRandom10);

void FireLaneDiverLeftAimedShot1();
void MoveLaneDiverLeftAimedShot1();
void DrawLaneDiverLeftAimedShot1();
