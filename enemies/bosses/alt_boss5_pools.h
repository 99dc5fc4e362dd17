// Everything of AltBoss5 that the boss reset parks besides its state: the defeat
// explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/shot_records.h"
#include "game/shot_parking.h"

extern BossExplosionRecord AltBoss5SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord AltBoss5BigExplosions[kBossBigExplosions];

extern DropShotRecord AltBoss5ArcVolley1Pool[50];
extern DropShotRecord AltBoss5ArcVolley2Pool[50];
extern DropShotRecord AltBoss5ArcVolley3Pool[50];
extern DropShotRecord AltBoss5ArcVolley4Pool[50];
extern DropShotRecord AltBoss5ArcVolley5Pool[50];
extern DropShotRecord AltBoss5SmallSpread1Pool[2];
extern DropShotRecord AltBoss5SmallSpread2Pool[2];
extern DropShotRecord AltBoss5SmallSpread3Pool[2];
extern DropShotRecord AltBoss5SmallSpread4Pool[3];
extern DropShotRecord AltBoss5SmallSpread5Pool[3];
extern DropShotRecord AltBoss5SmallSpread6Pool[3];
extern DropShotRecord AltBoss5SmallSpread7Pool[3];
extern DropShotRecord AltBoss5SmallSpread8Pool[3];
extern DropShotRecord AltBoss5SmallSpread9Pool[4];
