// Boss5's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

// Boss5 starts with 1500 hit points, the most of the bosses here; boss5_state.cpp parks Boss5State
// with it.
constexpr float kBoss5StartHitPoints = 1500;
// Five lock points per side, matching the five offsets of kPointsAt in boss5_info.cpp; it sizes
// the lock-point and laser arrays.
constexpr int kBoss5LockPoints = 5;

extern BossState Boss5State;
extern LockMarkerRecord Boss5LeftLockPoints[kBoss5LockPoints];
extern LockMarkerRecord Boss5RightLockPoints[kBoss5LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss5LeftLasers[kBoss5LockPoints];
extern MissileRecord Boss5RightLasers[kBoss5LockPoints];

// Defined as MarkBossHit(Boss5State); it takes no arguments, so kBoss5Info can pass it to Boss.
void MarkBoss5Hit();

// Sized by the shared kBossSmallExplosions and kBossBigExplosions; Boss5 declares no flyby beside
// them.
extern BossExplosionRecord Boss5SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord Boss5BigExplosions[kBossBigExplosions];
// Each counts the calls of its stream's Schedule.
extern int Boss5SpinStream1Counter;
// All eighteen counters are listed in kCounters of boss5_info.cpp, spin streams first; a new
// stream counter has to be added there as well.
extern int Boss5SpinStream2Counter;
extern int Boss5SpinStream3Counter;
extern int Boss5SpinStream4Counter;
extern int Boss5SpinStream5Counter;
extern int Boss5SpinStream6Counter;
extern int Boss5SpinStream7Counter;
extern int Boss5SpinStream8Counter;
extern int Boss5SpinStream9Counter;
extern int Boss5SpinStream10Counter;
extern int Boss5CurveStream1Counter;
extern int Boss5CurveStream2Counter;
extern int Boss5CurveStream3Counter;
extern int Boss5CurveStream4Counter;
extern int Boss5CurveStream5Counter;
extern int Boss5CurveStream6Counter;
extern int Boss5CurveStream7Counter;
extern int Boss5CurveStream8Counter;

// Curve-stream pools of 50 records, one per curve counter.
extern CurveShotRecord Boss5CurveStream1Pool[50];
extern CurveShotRecord Boss5CurveStream2Pool[50];
extern CurveShotRecord Boss5CurveStream3Pool[50];
extern CurveShotRecord Boss5CurveStream4Pool[50];
extern CurveShotRecord Boss5CurveStream5Pool[50];
extern CurveShotRecord Boss5CurveStream6Pool[50];
extern CurveShotRecord Boss5CurveStream7Pool[50];
extern CurveShotRecord Boss5CurveStream8Pool[50];
// Spin-stream pools of 36, except streams 9 and 10 at 108 each.
extern AimedShotRecord Boss5SpinStream1Pool[36];
extern AimedShotRecord Boss5SpinStream2Pool[36];
extern AimedShotRecord Boss5SpinStream3Pool[36];
extern AimedShotRecord Boss5SpinStream4Pool[36];
extern AimedShotRecord Boss5SpinStream5Pool[36];
extern AimedShotRecord Boss5SpinStream6Pool[36];
extern AimedShotRecord Boss5SpinStream7Pool[36];
extern AimedShotRecord Boss5SpinStream8Pool[36];
extern AimedShotRecord Boss5SpinStream9Pool[108];
extern AimedShotRecord Boss5SpinStream10Pool[108];
// Drop pools in left/right or inner/outer pairs of 20.
extern DropShotRecord Boss5HeavyDropLeftPool[20];
extern DropShotRecord Boss5HeavyDropRightPool[20];
extern DropShotRecord Boss5SlantDropLeftPool[20];
extern DropShotRecord Boss5SlantDropRightPool[20];
extern DropShotRecord Boss5TwinDropInnerPool[20];
extern DropShotRecord Boss5TwinDropOuterPool[20];
// The five rings take 200, 300, 200, 300 and 300 records, the largest pools of any boss here.
extern AimedShotRecord Boss5AimedRing1Pool[200];
extern AimedShotRecord Boss5AimedRing2Pool[300];
extern AimedShotRecord Boss5AimedRing3Pool[200];
extern AimedShotRecord Boss5AimedRing4Pool[300];
extern AimedShotRecord Boss5AimedRing5Pool[300];
extern DropShotRecord Boss5ArcVolley1Pool[50];
extern DropShotRecord Boss5ArcVolley2Pool[50];
extern DropShotRecord Boss5ArcVolley3Pool[50];
extern DropShotRecord Boss5ArcVolley4Pool[50];
extern DropShotRecord Boss5ArcVolley5Pool[50];
// The digit in these names gives the pool size, unlike the numbered small spreads of Boss3 and
// Boss4.
extern DropShotRecord Boss5SmallSpread2Pool[2];
extern DropShotRecord Boss5SmallSpread3APool[3];
extern DropShotRecord Boss5SmallSpread3BPool[3];
extern DropShotRecord Boss5SmallSpread3CPool[3];
extern DropShotRecord Boss5SmallSpread3DPool[3];
extern DropShotRecord Boss5SmallSpread3EPool[3];
extern DropShotRecord Boss5SmallSpread4Pool[4];
