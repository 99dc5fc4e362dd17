/*
 * Defines every Boss4 object its header declares: the state parked at the start hit points, the
 * zeroed lock points, lasers, flyby, explosions, arm-strike states and shot pools, the counters
 * starting at 0, and the hit marker that hands Boss4State to MarkBossHit.
 */
#include "enemies/bosses/boss4_state.h"

#include "engine/state.h"

// Starts parked rather than zeroed, from kBoss4StartHitPoints (1000).
GAME_STATE BossState Boss4State = ParkedBoss(kBoss4StartHitPoints);
// Five records per side, kBoss4LockPoints, matching the five offsets of kPointsAt in
// boss4_info.cpp.
GAME_STATE LockMarkerRecord Boss4LeftLockPoints[kBoss4LockPoints] = {};
GAME_STATE LockMarkerRecord Boss4RightLockPoints[kBoss4LockPoints] = {};
GAME_STATE MissileRecord Boss4LeftLasers[kBoss4LockPoints] = {};
GAME_STATE MissileRecord Boss4RightLasers[kBoss4LockPoints] = {};

// Binds the shared MarkBossHit to Boss4State so it can be passed as a plain function, as
// kBoss4Info does.
void MarkBoss4Hit() { MarkBossHit(Boss4State); }

GAME_STATE BossFlyby Boss4Flyby = {};
GAME_STATE BossExplosionRecord Boss4SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord Boss4BigExplosions[kBossBigExplosions] = {};
// Start at 0; kBoss4Info lists all six for the boss reset.
GAME_STATE int Boss4CurveStream1Counter = 0;
GAME_STATE int Boss4CurveStream2Counter = 0;
GAME_STATE int Boss4CurveStream3Counter = 0;
GAME_STATE int Boss4CurveStream4Counter = 0;
GAME_STATE int Boss4CurveStream5Counter = 0;
GAME_STATE int Boss4CurveStream6Counter = 0;

GAME_STATE ArmStrikeState Boss4ArmStrikeLeftState = {};
GAME_STATE ArmStrikeState Boss4ArmStrikeRightState = {};
// Each bound must equal the one in boss4_state.h; because this file includes that header, a
// mismatch fails to compile.
GAME_STATE CurveShotRecord Boss4CurveStream1Pool[50] = {};
GAME_STATE CurveShotRecord Boss4CurveStream2Pool[50] = {};
GAME_STATE CurveShotRecord Boss4CurveStream3Pool[50] = {};
GAME_STATE CurveShotRecord Boss4CurveStream4Pool[50] = {};
GAME_STATE CurveShotRecord Boss4CurveStream5Pool[50] = {};
GAME_STATE CurveShotRecord Boss4CurveStream6Pool[50] = {};
GAME_STATE CurlShotRecord Boss4Whip1Pool[7] = {};
GAME_STATE CurlShotRecord Boss4Whip2Pool[7] = {};
GAME_STATE AimedShotRecord Boss4AimedFan1Pool[35] = {};
GAME_STATE AimedShotRecord Boss4AimedFan2Pool[35] = {};
GAME_STATE AimedShotRecord Boss4AimedFan3Pool[25] = {};
GAME_STATE AimedShotRecord Boss4AimedFan4Pool[25] = {};
GAME_STATE DropShotRecord Boss4ArcVolley1Pool[50] = {};
GAME_STATE DropShotRecord Boss4ArcVolley2Pool[50] = {};
GAME_STATE DropShotRecord Boss4ArcVolley3Pool[50] = {};
GAME_STATE DropShotRecord Boss4ArcVolley4Pool[50] = {};
GAME_STATE DropShotRecord Boss4ArcVolley5Pool[50] = {};
GAME_STATE DropShotRecord Boss4ArcVolley6Pool[50] = {};
GAME_STATE DropShotRecord Boss4ArcVolley7Pool[50] = {};
GAME_STATE DropShotRecord Boss4SmallSpread1Pool[2] = {};
GAME_STATE DropShotRecord Boss4SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord Boss4SmallSpread3Pool[2] = {};
GAME_STATE DropShotRecord Boss4SmallSpread4Pool[3] = {};
GAME_STATE DropShotRecord Boss4SmallSpread5Pool[3] = {};
GAME_STATE DropShotRecord Boss4SmallSpread6Pool[3] = {};
GAME_STATE DropShotRecord Boss4SmallSpread7Pool[3] = {};
GAME_STATE DropShotRecord Boss4SmallSpread8Pool[3] = {};
GAME_STATE DropShotRecord Boss4SmallSpread9Pool[4] = {};
