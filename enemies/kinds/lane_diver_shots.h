// The one shot group both lane divers carry: one row-maker over a side's ships and pool.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/shot_pictures.h"

struct LaneDiverShotSet {
  AimedShotGroup aimedShot1;
};

constexpr LaneDiverShotSet LaneDiverShots(const EnemyRecord (&ships)[kLaneDiverSlots],
                                          AimedShotRecord (&aimed1)[kLaneDiverSlots]) {
  return {AimedShots(aimed1, ships, kVall302Shot, SpeedFrom(100, 100)).FiredFrom(15, 50).AimedOff(15)};
}

inline constexpr LaneDiverShotSet kLaneDiverLeftShotSet =
    LaneDiverShots(LaneDiverLeftPool, LaneDiverLeftAimedShot1Pool);
inline constexpr LaneDiverShotSet kLaneDiverRightShotSet =
    LaneDiverShots(LaneDiverRightPool, LaneDiverRightAimedShot1Pool);

// The rows by name, each side beside its twin.
inline constexpr const AimedShotGroup& kLaneDiverLeftAimedShot1 = kLaneDiverLeftShotSet.aimedShot1;
inline constexpr const AimedShotGroup& kLaneDiverRightAimedShot1 = kLaneDiverRightShotSet.aimedShot1;

void FireLaneDiverLeftAimedShot1();
void MoveLaneDiverLeftAimedShot1();
void DrawLaneDiverLeftAimedShot1();
void FireLaneDiverRightAimedShot1();
void MoveLaneDiverRightAimedShot1();
void DrawLaneDiverRightAimedShot1();
