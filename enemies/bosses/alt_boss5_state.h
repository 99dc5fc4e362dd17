// AltBoss5's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

constexpr float kAltBoss5StartHitPoints = 1220;
constexpr int kAltBoss5LockPoints = 5;

extern BossState AltBoss5State;
extern LockMarkerRecord AltBoss5LeftLockPoints[kAltBoss5LockPoints];
extern LockMarkerRecord AltBoss5RightLockPoints[kAltBoss5LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord AltBoss5LeftLasers[kAltBoss5LockPoints];
extern MissileRecord AltBoss5RightLasers[kAltBoss5LockPoints];

void MarkAltBoss5Hit();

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
