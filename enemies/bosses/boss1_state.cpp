/*
 * Defines Boss1's storage: the parked state, three left and three right lock points with a laser
 * record for each, the intro flyby, the defeat explosions, twelve stream counters and 41 shot
 * pools. Only the state starts non-zero, and everything else is value-initialized or set to 0.
 * kBoss1Info holds the flyby and the counters' addresses, and the marker writes only the state's
 * hit flag.
 */
#include "enemies/bosses/boss1_state.h"

#include "engine/state.h"

// Parked at -500, 2550 with 1020 hit points and all other fields at 0.
GAME_STATE BossState Boss1State = ParkedBoss(kBoss1StartHitPoints);
GAME_STATE LockMarkerRecord Boss1LeftLockPoints[kBoss1LockPoints] = {};
GAME_STATE LockMarkerRecord Boss1RightLockPoints[kBoss1LockPoints] = {};
GAME_STATE MissileRecord Boss1LeftLasers[kBoss1LockPoints] = {};
GAME_STATE MissileRecord Boss1RightLasers[kBoss1LockPoints] = {};

// Writes 1 to the hit flag whatever its current value, so two hits before a draw leave the same
// flag as one hit.
void MarkBoss1Hit() { MarkBossHit(Boss1State); }

// The flyby's position and rising speed start at 0.
GAME_STATE BossFlyby Boss1Flyby = {};
GAME_STATE BossExplosionRecord Boss1SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord Boss1BigExplosions[kBossBigExplosions] = {};
// The counters start at 0. kBoss1Info lists them in this order, so renaming one means updating
// that table too.
GAME_STATE int Boss1SpinStream1Counter = 0;
GAME_STATE int Boss1SpinStream2Counter = 0;
GAME_STATE int Boss1SpinStream3Counter = 0;
GAME_STATE int Boss1SpinStream4Counter = 0;
GAME_STATE int Boss1SpinStream5Counter = 0;
GAME_STATE int Boss1SpinStream6Counter = 0;
GAME_STATE int Boss1TripleSpinStream1Counter = 0;
GAME_STATE int Boss1TripleSpinStream2Counter = 0;
GAME_STATE int Boss1TripleSpinStream3Counter = 0;
GAME_STATE int Boss1TripleSpinStream4Counter = 0;
GAME_STATE int Boss1TripleSpinStream5Counter = 0;
GAME_STATE int Boss1TripleSpinStream6Counter = 0;

GAME_STATE DropShotRecord Boss1TwinDropNarrowPool[20] = {};
GAME_STATE DropShotRecord Boss1SplitDropPool[20] = {};
GAME_STATE DropShotRecord Boss1TwinDropInnerPool[20] = {};
GAME_STATE DropShotRecord Boss1TwinDropOuterPool[20] = {};
GAME_STATE DropShotRecord Boss1HeavyDropLeftPool[20] = {};
GAME_STATE DropShotRecord Boss1HeavyDropRightPool[20] = {};
GAME_STATE AimedShotRecord Boss1AimedStream1Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream2Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream3Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream4Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream5Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream6Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream7Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream8Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream9Pool[5] = {};
GAME_STATE AimedShotRecord Boss1AimedStream10Pool[5] = {};
GAME_STATE AimedShotRecord Boss1GunVolleyPool[20] = {};
// Each spin pool holds 36 records and each triple-spin pool holds 108, three times as many.
GAME_STATE AimedShotRecord Boss1SpinStream1Pool[36] = {};
GAME_STATE AimedShotRecord Boss1SpinStream2Pool[36] = {};
GAME_STATE AimedShotRecord Boss1SpinStream3Pool[36] = {};
GAME_STATE AimedShotRecord Boss1SpinStream4Pool[36] = {};
GAME_STATE AimedShotRecord Boss1SpinStream5Pool[36] = {};
GAME_STATE AimedShotRecord Boss1SpinStream6Pool[36] = {};
GAME_STATE AimedShotRecord Boss1TripleSpinStream1Pool[108] = {};
GAME_STATE AimedShotRecord Boss1TripleSpinStream2Pool[108] = {};
GAME_STATE AimedShotRecord Boss1TripleSpinStream3Pool[108] = {};
GAME_STATE AimedShotRecord Boss1TripleSpinStream4Pool[108] = {};
GAME_STATE AimedShotRecord Boss1TripleSpinStream5Pool[108] = {};
GAME_STATE AimedShotRecord Boss1TripleSpinStream6Pool[108] = {};
// The fans come in two sizes: 25 records for fans 1 and 2, and 35 for fans 3 and 4.
GAME_STATE AimedShotRecord Boss1AimedFan1Pool[25] = {};
GAME_STATE AimedShotRecord Boss1AimedFan2Pool[25] = {};
GAME_STATE AimedShotRecord Boss1AimedFan3Pool[35] = {};
GAME_STATE AimedShotRecord Boss1AimedFan4Pool[35] = {};
GAME_STATE DropShotRecord Boss1TrioDropLeftPool[30] = {};
GAME_STATE DropShotRecord Boss1TrioDropRightPool[30] = {};
GAME_STATE DropShotRecord Boss1ArcVolleyPool[35] = {};
GAME_STATE DropShotRecord Boss1ArcVolleyLeftPool[50] = {};
GAME_STATE DropShotRecord Boss1ArcVolleyRightPool[50] = {};
// The spreads hold 2, 3 and 4 records, and each size must match its bound in boss1_state.h.
GAME_STATE DropShotRecord Boss1SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord Boss1SmallSpread3Pool[3] = {};
GAME_STATE DropShotRecord Boss1SmallSpread4Pool[4] = {};
