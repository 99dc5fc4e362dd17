// AltBoss4's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

constexpr float kAltBoss4StartHitPoints = 1400;
constexpr int kAltBoss4LockPoints = 9;

extern BossState AltBoss4State;
extern LockMarkerRecord AltBoss4LeftLockPoints[kAltBoss4LockPoints];
extern LockMarkerRecord AltBoss4RightLockPoints[kAltBoss4LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord AltBoss4LeftLasers[kAltBoss4LockPoints];
extern MissileRecord AltBoss4RightLasers[kAltBoss4LockPoints];

void MarkAltBoss4Hit();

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
extern AimedShotRecord AltBoss4AimedRingPool[300];
extern DropShotRecord AltBoss4SmallSpread1Pool[2];
extern DropShotRecord AltBoss4SmallSpread2Pool[2];
extern DropShotRecord AltBoss4SmallSpread3Pool[2];
extern DropShotRecord AltBoss4SmallSpread4Pool[3];
extern DropShotRecord AltBoss4SmallSpread5Pool[3];
extern DropShotRecord AltBoss4SmallSpread6Pool[3];
extern DropShotRecord AltBoss4SmallSpread7Pool[3];
extern DropShotRecord AltBoss4SmallSpread8Pool[3];
extern DropShotRecord AltBoss4SmallSpread9Pool[4];
