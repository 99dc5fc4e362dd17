// Everything of AltBoss4 that the boss reset parks besides its state: the defeat
// explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/shot_records.h"
#include "game/shot_parking.h"

// These sizes are written out as literals rather than taken from shared constants. Each one must
// equal its definition in alt_boss4_state.cpp and its declaration in alt_boss4_state.h. Code that
// includes only this header takes sizeof or std::size from these bounds.
extern BossExplosionRecord AltBoss4SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord AltBoss4BigExplosions[kBossBigExplosions];

extern AimedShotRecord AltBoss4AimedBeam1Pool[6];
extern AimedShotRecord AltBoss4AimedBeam2Pool[6];
extern AimedShotRecord AltBoss4AimedBeam3Pool[6];
extern AimedShotRecord AltBoss4AimedBeam4Pool[6];
extern AimedShotRecord AltBoss4AimedBeam5Pool[6];
extern AimedShotRecord AltBoss4AimedBeam6Pool[6];
extern DropShotRecord AltBoss4TwinDropInnerPool[20];
extern DropShotRecord AltBoss4TwinDropOuterPool[20];
extern DropShotRecord AltBoss4ArcVolley1Pool[50];
extern DropShotRecord AltBoss4ArcVolley2Pool[50];
extern DropShotRecord AltBoss4ArcVolley3Pool[50];
extern DropShotRecord AltBoss4ArcVolley4Pool[50];
extern DropShotRecord AltBoss4ArcVolley5Pool[50];
extern DropShotRecord AltBoss4WideArcVolleyLeftPool[50];
extern DropShotRecord AltBoss4WideArcVolleyRightPool[50];
// At 300 records, the aimed ring pool is the largest of AltBoss4's pools, against 6 for each aimed
// beam.
extern AimedShotRecord AltBoss4AimedRingPool[300];
// Spreads 1 to 3 hold two records, 4 to 8 hold three and 9 holds four.
extern DropShotRecord AltBoss4SmallSpread1Pool[2];
extern DropShotRecord AltBoss4SmallSpread2Pool[2];
extern DropShotRecord AltBoss4SmallSpread3Pool[2];
extern DropShotRecord AltBoss4SmallSpread4Pool[3];
extern DropShotRecord AltBoss4SmallSpread5Pool[3];
extern DropShotRecord AltBoss4SmallSpread6Pool[3];
extern DropShotRecord AltBoss4SmallSpread7Pool[3];
extern DropShotRecord AltBoss4SmallSpread8Pool[3];
extern DropShotRecord AltBoss4SmallSpread9Pool[4];
