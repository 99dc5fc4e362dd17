// Everything of AltBoss2 that the boss reset parks besides its state: the defeat
// explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/shot_records.h"
#include "game/shot_parking.h"

extern BossExplosionRecord AltBoss2SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord AltBoss2BigExplosions[kBossBigExplosions];

extern AimedShotRecord AltBoss2AimedRingLeftPool[72];
extern AimedShotRecord AltBoss2AimedRingRightPool[72];
extern DropShotRecord AltBoss2ArcVolley1Pool[50];
extern DropShotRecord AltBoss2ArcVolley2Pool[50];
extern DropShotRecord AltBoss2ArcVolley3Pool[50];
extern DropShotRecord AltBoss2ArcVolley4Pool[50];
extern DropShotRecord AltBoss2ArcVolley5Pool[50];
extern DropShotRecord AltBoss2SmallSpread2Pool[2];
extern DropShotRecord AltBoss2SmallSpread3APool[3];
extern DropShotRecord AltBoss2SmallSpread3BPool[3];
extern DropShotRecord AltBoss2SmallSpread3CPool[3];
extern DropShotRecord AltBoss2SmallSpread4Pool[4];
