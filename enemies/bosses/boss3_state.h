// Boss3's storage: its state, hit marker, lock points and the lasers at them, and what the boss reset parks with it:
// the defeat explosions, the stream counters and the shot pools.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/shot_records.h"

// Boss3 starts with 800 hit points, below the 1000 of Boss2 and Boss4 and the 1500 of Boss5;
// boss3_state.cpp parks Boss3State with it and kBoss3Info passes it to Boss.
constexpr float kBoss3StartHitPoints = 800;
// Three lock points, matching the three offsets of kPointsAt in boss3_info.cpp; it sizes the
// lock-point and laser arrays below.
constexpr int kBoss3LockPoints = 3;

extern BossState Boss3State;
extern LockMarkerRecord Boss3LeftLockPoints[kBoss3LockPoints];
extern LockMarkerRecord Boss3RightLockPoints[kBoss3LockPoints];
// The player's homing lasers at them, laser k at point k.
extern MissileRecord Boss3LeftLasers[kBoss3LockPoints];
extern MissileRecord Boss3RightLasers[kBoss3LockPoints];

// Defined as MarkBossHit(Boss3State); it takes no arguments so kBoss3Info can hold it beside the
// state.
void MarkBoss3Hit();

// Sized by the shared kBossSmallExplosions and kBossBigExplosions and handed to Explosions in
// kBoss3Info.
extern BossExplosionRecord Boss3SmallExplosions[kBossSmallExplosions];
extern BossExplosionRecord Boss3BigExplosions[kBossBigExplosions];
// Each counts the calls of its stream's Schedule.
extern int Boss3CurveStream1Counter;
// All six curve-stream counters appear in kCounters of boss3_info.cpp, in stream order; a new
// curve stream needs its counter added there too.
extern int Boss3CurveStream2Counter;
extern int Boss3CurveStream3Counter;
extern int Boss3CurveStream4Counter;
extern int Boss3CurveStream5Counter;
extern int Boss3CurveStream6Counter;

// Twenty-one fans whose pools grow by 10 for every three fans: 15 for fans 1 to 3, 25 for 4 to 6,
// and so on up to 75 for 19 to 21.
extern AimedShotRecord Boss3AimedFan1Pool[15];
extern AimedShotRecord Boss3AimedFan2Pool[15];
extern AimedShotRecord Boss3AimedFan3Pool[15];
extern AimedShotRecord Boss3AimedFan4Pool[25];
extern AimedShotRecord Boss3AimedFan5Pool[25];
extern AimedShotRecord Boss3AimedFan6Pool[25];
extern AimedShotRecord Boss3AimedFan7Pool[35];
extern AimedShotRecord Boss3AimedFan8Pool[35];
extern AimedShotRecord Boss3AimedFan9Pool[35];
extern AimedShotRecord Boss3AimedFan10Pool[45];
extern AimedShotRecord Boss3AimedFan11Pool[45];
extern AimedShotRecord Boss3AimedFan12Pool[45];
extern AimedShotRecord Boss3AimedFan13Pool[55];
extern AimedShotRecord Boss3AimedFan14Pool[55];
extern AimedShotRecord Boss3AimedFan15Pool[55];
extern AimedShotRecord Boss3AimedFan16Pool[65];
extern AimedShotRecord Boss3AimedFan17Pool[65];
extern AimedShotRecord Boss3AimedFan18Pool[65];
extern AimedShotRecord Boss3AimedFan19Pool[75];
extern AimedShotRecord Boss3AimedFan20Pool[75];
extern AimedShotRecord Boss3AimedFan21Pool[75];
// One 50-record pool per curve stream, each paired with the counter of the same number.
extern CurveShotRecord Boss3CurveStream1Pool[50];
extern CurveShotRecord Boss3CurveStream2Pool[50];
extern CurveShotRecord Boss3CurveStream3Pool[50];
extern CurveShotRecord Boss3CurveStream4Pool[50];
extern CurveShotRecord Boss3CurveStream5Pool[50];
extern CurveShotRecord Boss3CurveStream6Pool[50];
// Four whip pools of seven CurlShotRecords each.
extern CurlShotRecord Boss3Whip1Pool[7];
extern CurlShotRecord Boss3Whip2Pool[7];
extern CurlShotRecord Boss3Whip3Pool[7];
extern CurlShotRecord Boss3Whip4Pool[7];
// Fans 22 and 23 break the growth above and go back to 15 records.
extern AimedShotRecord Boss3AimedFan22Pool[15];
extern AimedShotRecord Boss3AimedFan23Pool[15];
// Twenty-eight aimed streams of five records each.
extern AimedShotRecord Boss3AimedStream1Pool[5];
extern AimedShotRecord Boss3AimedStream2Pool[5];
extern AimedShotRecord Boss3AimedStream3Pool[5];
extern AimedShotRecord Boss3AimedStream4Pool[5];
extern AimedShotRecord Boss3AimedStream5Pool[5];
extern AimedShotRecord Boss3AimedStream6Pool[5];
extern AimedShotRecord Boss3AimedStream7Pool[5];
extern AimedShotRecord Boss3AimedStream8Pool[5];
extern AimedShotRecord Boss3AimedStream9Pool[5];
extern AimedShotRecord Boss3AimedStream10Pool[5];
extern AimedShotRecord Boss3AimedStream11Pool[5];
extern AimedShotRecord Boss3AimedStream12Pool[5];
extern AimedShotRecord Boss3AimedStream13Pool[5];
extern AimedShotRecord Boss3AimedStream14Pool[5];
extern AimedShotRecord Boss3AimedStream15Pool[5];
extern AimedShotRecord Boss3AimedStream16Pool[5];
extern AimedShotRecord Boss3AimedStream17Pool[5];
extern AimedShotRecord Boss3AimedStream18Pool[5];
extern AimedShotRecord Boss3AimedStream19Pool[5];
extern AimedShotRecord Boss3AimedStream20Pool[5];
extern AimedShotRecord Boss3AimedStream21Pool[5];
extern AimedShotRecord Boss3AimedStream22Pool[5];
extern AimedShotRecord Boss3AimedStream23Pool[5];
extern AimedShotRecord Boss3AimedStream24Pool[5];
extern AimedShotRecord Boss3AimedStream25Pool[5];
extern AimedShotRecord Boss3AimedStream26Pool[5];
extern AimedShotRecord Boss3AimedStream27Pool[5];
extern AimedShotRecord Boss3AimedStream28Pool[5];
// The bend streams use AimedShotRecord like the aimed streams but hold eight records.
extern AimedShotRecord Boss3BendStream1Pool[8];
extern AimedShotRecord Boss3BendStream2Pool[8];
extern DropShotRecord Boss3TwinDrop1Pool[20];
extern DropShotRecord Boss3TwinDrop2Pool[20];
extern DropShotRecord Boss3TwinDrop3Pool[20];
// 72 records per ring, the largest Boss3 pools after the 75-record fans.
extern AimedShotRecord Boss3AimedRing1Pool[72];
extern AimedShotRecord Boss3AimedRing2Pool[72];
extern DropShotRecord Boss3ArcVolley1Pool[50];
extern DropShotRecord Boss3ArcVolley2Pool[50];
extern DropShotRecord Boss3ArcVolley3Pool[50];
extern DropShotRecord Boss3ArcVolley4Pool[50];
extern DropShotRecord Boss3ArcVolley5Pool[50];
extern DropShotRecord Boss3ArcVolley6Pool[50];
extern DropShotRecord Boss3ArcVolley7Pool[50];
// Same 2, 2, 2, 3, 3, 3, 3, 3, 4 sizes as the small spreads of Boss2 and Boss4; the digit in each
// name is an index, not the size.
extern DropShotRecord Boss3SmallSpread1Pool[2];
extern DropShotRecord Boss3SmallSpread2Pool[2];
extern DropShotRecord Boss3SmallSpread3Pool[2];
extern DropShotRecord Boss3SmallSpread4Pool[3];
extern DropShotRecord Boss3SmallSpread5Pool[3];
extern DropShotRecord Boss3SmallSpread6Pool[3];
extern DropShotRecord Boss3SmallSpread7Pool[3];
extern DropShotRecord Boss3SmallSpread8Pool[3];
extern DropShotRecord Boss3SmallSpread9Pool[4];
