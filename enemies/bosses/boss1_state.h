// Boss1's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the intro flyby, the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

// Both the initial state and kBoss1Info's row take this value, 1020, and the state starts with it
// as its hit points.
constexpr float kBoss1StartHitPoints = 1020;
// Sizes the two lock-point arrays and the two laser arrays. kBoss1Info's offset table has the same
// three entries.
constexpr int kBoss1LockPoints = 3;

// Defined parked, off the field at -500, 2550, and it is the target of MarkBoss1Hit.
extern BossState Boss1State;
extern LockMarkerRecord Boss1LeftLockPoints[kBoss1LockPoints];
extern LockMarkerRecord Boss1RightLockPoints[kBoss1LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss1LeftLasers[kBoss1LockPoints];
extern MissileRecord Boss1RightLasers[kBoss1LockPoints];

// Raises Boss1State's hit flag and does nothing else. It takes no arguments because it always
// marks Boss1.
void MarkBoss1Hit();

// Of these bosses, only Boss1 and Boss2 have a flyby, and kBoss1Info passes this one to Flyby.
extern BossFlyby Boss1Flyby;
extern BossExplosionRecord Boss1SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord Boss1BigExplosions[kBossBigExplosions];
// Each counts the calls of its stream's Schedule.
extern int Boss1SpinStream1Counter;
extern int Boss1SpinStream2Counter;
extern int Boss1SpinStream3Counter;
extern int Boss1SpinStream4Counter;
extern int Boss1SpinStream5Counter;
extern int Boss1SpinStream6Counter;
// In kBoss1Info's counter table, the triple-spin counters follow the six spin counters, in the
// same order.
extern int Boss1TripleSpinStream1Counter;
extern int Boss1TripleSpinStream2Counter;
extern int Boss1TripleSpinStream3Counter;
extern int Boss1TripleSpinStream4Counter;
extern int Boss1TripleSpinStream5Counter;
extern int Boss1TripleSpinStream6Counter;

// Each bound here must equal its definition in boss1_state.cpp, because code that includes this
// header takes sizeof or std::size from it.
extern DropShotRecord Boss1TwinDropNarrowPool[20];
extern DropShotRecord Boss1SplitDropPool[20];
extern DropShotRecord Boss1TwinDropInnerPool[20];
extern DropShotRecord Boss1TwinDropOuterPool[20];
extern DropShotRecord Boss1HeavyDropLeftPool[20];
extern DropShotRecord Boss1HeavyDropRightPool[20];
// Ten aimed streams of five records each, 50 records in all.
extern AimedShotRecord Boss1AimedStream1Pool[5];
extern AimedShotRecord Boss1AimedStream2Pool[5];
extern AimedShotRecord Boss1AimedStream3Pool[5];
extern AimedShotRecord Boss1AimedStream4Pool[5];
extern AimedShotRecord Boss1AimedStream5Pool[5];
extern AimedShotRecord Boss1AimedStream6Pool[5];
extern AimedShotRecord Boss1AimedStream7Pool[5];
extern AimedShotRecord Boss1AimedStream8Pool[5];
extern AimedShotRecord Boss1AimedStream9Pool[5];
extern AimedShotRecord Boss1AimedStream10Pool[5];
extern AimedShotRecord Boss1GunVolleyPool[20];
extern AimedShotRecord Boss1SpinStream1Pool[36];
extern AimedShotRecord Boss1SpinStream2Pool[36];
extern AimedShotRecord Boss1SpinStream3Pool[36];
extern AimedShotRecord Boss1SpinStream4Pool[36];
extern AimedShotRecord Boss1SpinStream5Pool[36];
extern AimedShotRecord Boss1SpinStream6Pool[36];
// Spin pools hold 36 records each, and triple-spin pools hold 108 each, which is 3 × 36.
extern AimedShotRecord Boss1TripleSpinStream1Pool[108];
extern AimedShotRecord Boss1TripleSpinStream2Pool[108];
extern AimedShotRecord Boss1TripleSpinStream3Pool[108];
extern AimedShotRecord Boss1TripleSpinStream4Pool[108];
extern AimedShotRecord Boss1TripleSpinStream5Pool[108];
extern AimedShotRecord Boss1TripleSpinStream6Pool[108];
// The aimed fans split 25, 25, 35 and 35.
extern AimedShotRecord Boss1AimedFan1Pool[25];
extern AimedShotRecord Boss1AimedFan2Pool[25];
extern AimedShotRecord Boss1AimedFan3Pool[35];
extern AimedShotRecord Boss1AimedFan4Pool[35];
extern DropShotRecord Boss1TrioDropLeftPool[30];
extern DropShotRecord Boss1TrioDropRightPool[30];
extern DropShotRecord Boss1ArcVolleyPool[35];
extern DropShotRecord Boss1ArcVolleyLeftPool[50];
extern DropShotRecord Boss1ArcVolleyRightPool[50];
// The last three pools are the smallest, with 2, 3 and 4 records.
extern DropShotRecord Boss1SmallSpread2Pool[2];
extern DropShotRecord Boss1SmallSpread3Pool[3];
extern DropShotRecord Boss1SmallSpread4Pool[4];
