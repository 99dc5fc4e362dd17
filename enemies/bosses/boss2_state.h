// Boss2's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the intro flyby, the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

// Boss2 starts with 1000 hit points, as Boss4 does, against 800 for Boss3 and 1500 for Boss5.
constexpr float kBoss2StartHitPoints = 1000;
// Sizes both lock-point arrays and both laser arrays, so a per-point offset table for Boss2 needs
// five entries, as the kPointsAt tables of Boss4 and Boss5 have.
constexpr int kBoss2LockPoints = 5;

extern BossState Boss2State;
extern LockMarkerRecord Boss2LeftLockPoints[kBoss2LockPoints];
extern LockMarkerRecord Boss2RightLockPoints[kBoss2LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss2LeftLasers[kBoss2LockPoints];
extern MissileRecord Boss2RightLasers[kBoss2LockPoints];

// Takes no arguments, so it can be passed as a plain function, the way kBoss3Info passes
// MarkBoss3Hit to Boss.
void MarkBoss2Hit();

// Boss2 and Boss4 are the only bosses here that keep a flyby; the explosion arrays take their
// sizes from the shared kBossSmallExplosions and kBossBigExplosions.
extern BossFlyby Boss2Flyby;
extern BossExplosionRecord Boss2SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord Boss2BigExplosions[kBossBigExplosions];

// One fixed pool per shot pattern: DropShotRecord for the drops, volleys and spreads,
// AimedShotRecord for the fans, streams and rings.
extern DropShotRecord Boss2TwinDropInnerPool[20];
extern DropShotRecord Boss2TwinDropOuterPool[20];
extern DropShotRecord Boss2TrioDropLeftPool[30];
extern DropShotRecord Boss2TrioDropRightPool[30];
extern AimedShotRecord Boss2AimedFan1Pool[15];
extern AimedShotRecord Boss2AimedFan2Pool[15];
extern AimedShotRecord Boss2AimedFan3Pool[35];
extern AimedShotRecord Boss2AimedFan4Pool[35];
extern AimedShotRecord Boss2AimedFan5Pool[55];
extern AimedShotRecord Boss2AimedFan6Pool[55];
extern AimedShotRecord Boss2AimedFan7Pool[55];
extern DropShotRecord Boss2HeavyDrop1Pool[20];
extern DropShotRecord Boss2HeavyDrop2Pool[20];
extern DropShotRecord Boss2HeavyDrop3Pool[20];
extern DropShotRecord Boss2SlantDrop1Pool[20];
extern DropShotRecord Boss2SlantDrop2Pool[20];
extern DropShotRecord Boss2SlantDrop3Pool[20];
extern DropShotRecord Boss2SlantDrop4Pool[20];
extern DropShotRecord Boss2SlantDrop5Pool[20];
extern DropShotRecord Boss2SlantDrop6Pool[20];
// Twelve aimed streams of five records each.
extern AimedShotRecord Boss2AimedStream1Pool[5];
extern AimedShotRecord Boss2AimedStream2Pool[5];
extern AimedShotRecord Boss2AimedStream3Pool[5];
extern AimedShotRecord Boss2AimedStream4Pool[5];
extern AimedShotRecord Boss2AimedStream5Pool[5];
extern AimedShotRecord Boss2AimedStream6Pool[5];
extern AimedShotRecord Boss2AimedStream7Pool[5];
extern AimedShotRecord Boss2AimedStream8Pool[5];
extern AimedShotRecord Boss2AimedStream9Pool[5];
extern AimedShotRecord Boss2AimedStream10Pool[5];
extern AimedShotRecord Boss2AimedStream11Pool[5];
extern AimedShotRecord Boss2AimedStream12Pool[5];
extern DropShotRecord Boss2TwinDropMidPool[20];
extern DropShotRecord Boss2SplitDropPool[20];
// At 72 records each, the two rings are Boss2's largest pools.
extern AimedShotRecord Boss2AimedRingLeftPool[72];
extern AimedShotRecord Boss2AimedRingRightPool[72];
extern DropShotRecord Boss2ArcVolley1Pool[50];
extern DropShotRecord Boss2ArcVolley2Pool[50];
extern DropShotRecord Boss2ArcVolley3Pool[50];
extern DropShotRecord Boss2ArcVolley4Pool[50];
extern DropShotRecord Boss2ArcVolley5Pool[50];
extern DropShotRecord Boss2WideArcVolleyLeftPool[50];
extern DropShotRecord Boss2WideArcVolleyRightPool[50];
// The nine small spreads hold 2, 2, 2, 3, 3, 3, 3, 3 and 4 records; the digit in each name is an
// index, not the size.
extern DropShotRecord Boss2SmallSpread1Pool[2];
extern DropShotRecord Boss2SmallSpread2Pool[2];
extern DropShotRecord Boss2SmallSpread3Pool[2];
extern DropShotRecord Boss2SmallSpread4Pool[3];
extern DropShotRecord Boss2SmallSpread5Pool[3];
extern DropShotRecord Boss2SmallSpread6Pool[3];
extern DropShotRecord Boss2SmallSpread7Pool[3];
extern DropShotRecord Boss2SmallSpread8Pool[3];
extern DropShotRecord Boss2SmallSpread9Pool[4];
