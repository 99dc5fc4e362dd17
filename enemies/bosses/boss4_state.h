// Boss4's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the intro flyby, the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

constexpr float kBoss4StartHitPoints = 1000;
constexpr int kBoss4LockPoints = 5;

extern BossState Boss4State;
extern LockMarkerRecord Boss4LeftLockPoints[kBoss4LockPoints];
extern LockMarkerRecord Boss4RightLockPoints[kBoss4LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss4LeftLasers[kBoss4LockPoints];
extern MissileRecord Boss4RightLasers[kBoss4LockPoints];

void MarkBoss4Hit();

extern BossFlyby Boss4Flyby;
extern BossExplosionRecord Boss4SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord Boss4BigExplosions[kBossBigExplosions];
// Each counts the calls of its stream's Schedule.
extern int Boss4CurveStream1Counter;
extern int Boss4CurveStream2Counter;
extern int Boss4CurveStream3Counter;
extern int Boss4CurveStream4Counter;
extern int Boss4CurveStream5Counter;
extern int Boss4CurveStream6Counter;

extern ArmStrikeState Boss4ArmStrikeLeftState;
extern ArmStrikeState Boss4ArmStrikeRightState;
extern CurveShotRecord Boss4CurveStream1Pool[50];
extern CurveShotRecord Boss4CurveStream2Pool[50];
extern CurveShotRecord Boss4CurveStream3Pool[50];
extern CurveShotRecord Boss4CurveStream4Pool[50];
extern CurveShotRecord Boss4CurveStream5Pool[50];
extern CurveShotRecord Boss4CurveStream6Pool[50];
extern CurlShotRecord Boss4Whip1Pool[7];
extern CurlShotRecord Boss4Whip2Pool[7];
extern AimedShotRecord Boss4AimedFan1Pool[35];
extern AimedShotRecord Boss4AimedFan2Pool[35];
extern AimedShotRecord Boss4AimedFan3Pool[25];
extern AimedShotRecord Boss4AimedFan4Pool[25];
extern DropShotRecord Boss4ArcVolley1Pool[50];
extern DropShotRecord Boss4ArcVolley2Pool[50];
extern DropShotRecord Boss4ArcVolley3Pool[50];
extern DropShotRecord Boss4ArcVolley4Pool[50];
extern DropShotRecord Boss4ArcVolley5Pool[50];
extern DropShotRecord Boss4ArcVolley6Pool[50];
extern DropShotRecord Boss4ArcVolley7Pool[50];
extern DropShotRecord Boss4SmallSpread1Pool[2];
extern DropShotRecord Boss4SmallSpread2Pool[2];
extern DropShotRecord Boss4SmallSpread3Pool[2];
extern DropShotRecord Boss4SmallSpread4Pool[3];
extern DropShotRecord Boss4SmallSpread5Pool[3];
extern DropShotRecord Boss4SmallSpread6Pool[3];
extern DropShotRecord Boss4SmallSpread7Pool[3];
extern DropShotRecord Boss4SmallSpread8Pool[3];
extern DropShotRecord Boss4SmallSpread9Pool[4];
