// The aimed shots of the squadrons that fly in from the sides: one small
// animated shot per ship, shot k from ship k. Any call arms every free shot
// of all five ships, whichever ship's leg made it.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/squadron_shot_pools.h"

inline constexpr AimedShotGroup kDipSquadronLeftAimedShot1 =
    AimedShots(DipSquadronLeftAimedShot1Pool, DipSquadronLeftPool, kVal16241Strip, SpeedFrom(210, 100))
        .FiredFrom(42, 50)
        .AimedOff(22)
        .Leaving(16, RightEdge::kField)
        .KillingFrom(14, 24);
inline constexpr AimedShotGroup kDipSquadronRightAimedShot1 =
    AimedShots(DipSquadronRightAimedShot1Pool, DipSquadronRightPool, kVal16241Strip, SpeedFrom(210, 100))
        .FiredFrom(42, 50)
        .AimedOff(22)
        .Leaving(16, RightEdge::kField)
        .KillingFrom(14, 24);
inline constexpr AimedShotGroup kClimbSquadronLeftAimedShot1 =
    AimedShots(ClimbSquadronLeftAimedShot1Pool, ClimbSquadronLeftPool, kVal16241Strip, SpeedFrom(210, 100))
        .FiredFrom(42, 50)
        .AimedOff(22)
        .Leaving(16, RightEdge::kField)
        .KillingFrom(14, 24);
inline constexpr AimedShotGroup kClimbSquadronRightAimedShot1 =
    AimedShots(ClimbSquadronRightAimedShot1Pool, ClimbSquadronRightPool, kVal16241Strip, SpeedFrom(210, 100))
        .FiredFrom(42, 50)
        .AimedOff(22)
        .Leaving(16, RightEdge::kField)
        .KillingFrom(14, 24);

void FireDipSquadronLeftAimedShot1();
void MoveDipSquadronLeftAimedShot1();
void DrawDipSquadronLeftAimedShot1();
void FireDipSquadronRightAimedShot1();
void MoveDipSquadronRightAimedShot1();
void DrawDipSquadronRightAimedShot1();
void FireClimbSquadronLeftAimedShot1();
void MoveClimbSquadronLeftAimedShot1();
void DrawClimbSquadronLeftAimedShot1();
void FireClimbSquadronRightAimedShot1();
void MoveClimbSquadronRightAimedShot1();
void DrawClimbSquadronRightAimedShot1();
