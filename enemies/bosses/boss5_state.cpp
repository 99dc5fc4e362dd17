/*
 * Defines every Boss5 object its header declares: the state parked at 1500 start hit points, the
 * zeroed lock-point, laser, explosion and shot-pool arrays, eighteen counters starting at 0, and
 * the hit marker that hands Boss5State to MarkBossHit. Each array bound has to equal the one in
 * boss5_state.h, which this file includes, or the build fails.
 */
#include "enemies/bosses/boss5_state.h"

#include "engine/state.h"

// Parked, not zeroed, unlike every other object here.
GAME_STATE BossState Boss5State = ParkedBoss(kBoss5StartHitPoints);
GAME_STATE LockMarkerRecord Boss5LeftLockPoints[kBoss5LockPoints] = {};
GAME_STATE LockMarkerRecord Boss5RightLockPoints[kBoss5LockPoints] = {};
GAME_STATE MissileRecord Boss5LeftLasers[kBoss5LockPoints] = {};
GAME_STATE MissileRecord Boss5RightLasers[kBoss5LockPoints] = {};

void MarkBoss5Hit() { MarkBossHit(Boss5State); }

GAME_STATE BossExplosionRecord Boss5SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord Boss5BigExplosions[kBossBigExplosions] = {};
// One counter per spin stream and per curve stream, in the same order kCounters lists them.
GAME_STATE int Boss5SpinStream1Counter = 0;
GAME_STATE int Boss5SpinStream2Counter = 0;
GAME_STATE int Boss5SpinStream3Counter = 0;
GAME_STATE int Boss5SpinStream4Counter = 0;
GAME_STATE int Boss5SpinStream5Counter = 0;
GAME_STATE int Boss5SpinStream6Counter = 0;
GAME_STATE int Boss5SpinStream7Counter = 0;
GAME_STATE int Boss5SpinStream8Counter = 0;
GAME_STATE int Boss5SpinStream9Counter = 0;
GAME_STATE int Boss5SpinStream10Counter = 0;
GAME_STATE int Boss5CurveStream1Counter = 0;
GAME_STATE int Boss5CurveStream2Counter = 0;
GAME_STATE int Boss5CurveStream3Counter = 0;
GAME_STATE int Boss5CurveStream4Counter = 0;
GAME_STATE int Boss5CurveStream5Counter = 0;
GAME_STATE int Boss5CurveStream6Counter = 0;
GAME_STATE int Boss5CurveStream7Counter = 0;
GAME_STATE int Boss5CurveStream8Counter = 0;

// Eight curve streams of 50, two more than Boss3 and Boss4 have.
GAME_STATE CurveShotRecord Boss5CurveStream1Pool[50] = {};
GAME_STATE CurveShotRecord Boss5CurveStream2Pool[50] = {};
GAME_STATE CurveShotRecord Boss5CurveStream3Pool[50] = {};
GAME_STATE CurveShotRecord Boss5CurveStream4Pool[50] = {};
GAME_STATE CurveShotRecord Boss5CurveStream5Pool[50] = {};
GAME_STATE CurveShotRecord Boss5CurveStream6Pool[50] = {};
GAME_STATE CurveShotRecord Boss5CurveStream7Pool[50] = {};
GAME_STATE CurveShotRecord Boss5CurveStream8Pool[50] = {};
// Spin streams 1 to 8 hold 36 records; streams 9 and 10 hold 108, three times as many.
GAME_STATE AimedShotRecord Boss5SpinStream1Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream2Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream3Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream4Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream5Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream6Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream7Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream8Pool[36] = {};
GAME_STATE AimedShotRecord Boss5SpinStream9Pool[108] = {};
GAME_STATE AimedShotRecord Boss5SpinStream10Pool[108] = {};
// Left and right (or inner and outer) pairs of 20 records each for the heavy, slant and twin
// drops.
GAME_STATE DropShotRecord Boss5HeavyDropLeftPool[20] = {};
GAME_STATE DropShotRecord Boss5HeavyDropRightPool[20] = {};
GAME_STATE DropShotRecord Boss5SlantDropLeftPool[20] = {};
GAME_STATE DropShotRecord Boss5SlantDropRightPool[20] = {};
GAME_STATE DropShotRecord Boss5TwinDropInnerPool[20] = {};
GAME_STATE DropShotRecord Boss5TwinDropOuterPool[20] = {};
// The rings alternate 200 and 300 records, with 300 for the last two: 1300 records in all.
GAME_STATE AimedShotRecord Boss5AimedRing1Pool[200] = {};
GAME_STATE AimedShotRecord Boss5AimedRing2Pool[300] = {};
GAME_STATE AimedShotRecord Boss5AimedRing3Pool[200] = {};
GAME_STATE AimedShotRecord Boss5AimedRing4Pool[300] = {};
GAME_STATE AimedShotRecord Boss5AimedRing5Pool[300] = {};
GAME_STATE DropShotRecord Boss5ArcVolley1Pool[50] = {};
GAME_STATE DropShotRecord Boss5ArcVolley2Pool[50] = {};
GAME_STATE DropShotRecord Boss5ArcVolley3Pool[50] = {};
GAME_STATE DropShotRecord Boss5ArcVolley4Pool[50] = {};
GAME_STATE DropShotRecord Boss5ArcVolley5Pool[50] = {};
// Here the digit in each name is the pool size: 2, then five pools of 3 lettered A to E, then 4.
GAME_STATE DropShotRecord Boss5SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord Boss5SmallSpread3APool[3] = {};
GAME_STATE DropShotRecord Boss5SmallSpread3BPool[3] = {};
GAME_STATE DropShotRecord Boss5SmallSpread3CPool[3] = {};
GAME_STATE DropShotRecord Boss5SmallSpread3DPool[3] = {};
GAME_STATE DropShotRecord Boss5SmallSpread3EPool[3] = {};
GAME_STATE DropShotRecord Boss5SmallSpread4Pool[4] = {};
