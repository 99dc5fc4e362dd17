// AltBoss2's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

constexpr float kAltBoss2StartHitPoints = 600;
constexpr int kAltBoss2LockPoints = 3;

extern BossState AltBoss2State;
extern LockMarkerRecord AltBoss2LeftLockPoints[kAltBoss2LockPoints];
extern LockMarkerRecord AltBoss2RightLockPoints[kAltBoss2LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord AltBoss2LeftLasers[kAltBoss2LockPoints];
extern MissileRecord AltBoss2RightLasers[kAltBoss2LockPoints];

void MarkAltBoss2Hit();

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
