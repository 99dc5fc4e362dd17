/*
 * Defines Boss2's storage: the parked state, its lock points with a laser record for each, the
 * intro flyby, the defeat explosions and 52 shot pools, with no stream counters. Only the state
 * starts non-zero. MarkBoss2Hit sets the state's hit flag and touches nothing else, and the flyby
 * is handed to kBoss2Info's row.
 */
#include "enemies/bosses/boss2_state.h"

#include "engine/state.h"

// Parked off the field with kBoss2StartHitPoints, and every other field at 0.
GAME_STATE BossState Boss2State = ParkedBoss(kBoss2StartHitPoints);
// Sized by kBoss2LockPoints; kBoss2Info's offset table lists five points.
GAME_STATE LockMarkerRecord Boss2LeftLockPoints[kBoss2LockPoints] = {};
GAME_STATE LockMarkerRecord Boss2RightLockPoints[kBoss2LockPoints] = {};
GAME_STATE MissileRecord Boss2LeftLasers[kBoss2LockPoints] = {};
GAME_STATE MissileRecord Boss2RightLasers[kBoss2LockPoints] = {};

// A second mark before the draw clears the flag leaves it at 1, so the flag records that a hit
// happened, not how many hits there were.
void MarkBoss2Hit() { MarkBossHit(Boss2State); }

// Starts zeroed, with position 0, 0 and speed 0.
GAME_STATE BossFlyby Boss2Flyby = {};
GAME_STATE BossExplosionRecord Boss2SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord Boss2BigExplosions[kBossBigExplosions] = {};

GAME_STATE DropShotRecord Boss2TwinDropInnerPool[20] = {};
GAME_STATE DropShotRecord Boss2TwinDropOuterPool[20] = {};
GAME_STATE DropShotRecord Boss2TrioDropLeftPool[30] = {};
GAME_STATE DropShotRecord Boss2TrioDropRightPool[30] = {};
// The seven aimed fans come in three sizes: 15, 35 and 55 records.
GAME_STATE AimedShotRecord Boss2AimedFan1Pool[15] = {};
GAME_STATE AimedShotRecord Boss2AimedFan2Pool[15] = {};
GAME_STATE AimedShotRecord Boss2AimedFan3Pool[35] = {};
GAME_STATE AimedShotRecord Boss2AimedFan4Pool[35] = {};
GAME_STATE AimedShotRecord Boss2AimedFan5Pool[55] = {};
GAME_STATE AimedShotRecord Boss2AimedFan6Pool[55] = {};
GAME_STATE AimedShotRecord Boss2AimedFan7Pool[55] = {};
GAME_STATE DropShotRecord Boss2HeavyDrop1Pool[20] = {};
GAME_STATE DropShotRecord Boss2HeavyDrop2Pool[20] = {};
GAME_STATE DropShotRecord Boss2HeavyDrop3Pool[20] = {};
GAME_STATE DropShotRecord Boss2SlantDrop1Pool[20] = {};
GAME_STATE DropShotRecord Boss2SlantDrop2Pool[20] = {};
GAME_STATE DropShotRecord Boss2SlantDrop3Pool[20] = {};
GAME_STATE DropShotRecord Boss2SlantDrop4Pool[20] = {};
GAME_STATE DropShotRecord Boss2SlantDrop5Pool[20] = {};
GAME_STATE DropShotRecord Boss2SlantDrop6Pool[20] = {};
// Twelve aimed streams of five records each, 60 records in all.
GAME_STATE AimedShotRecord Boss2AimedStream1Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream2Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream3Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream4Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream5Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream6Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream7Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream8Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream9Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream10Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream11Pool[5] = {};
GAME_STATE AimedShotRecord Boss2AimedStream12Pool[5] = {};
GAME_STATE DropShotRecord Boss2TwinDropMidPool[20] = {};
GAME_STATE DropShotRecord Boss2SplitDropPool[20] = {};
// Each ring side holds 72 records, the same size as AltBoss2's rings.
GAME_STATE AimedShotRecord Boss2AimedRingLeftPool[72] = {};
GAME_STATE AimedShotRecord Boss2AimedRingRightPool[72] = {};
GAME_STATE DropShotRecord Boss2ArcVolley1Pool[50] = {};
GAME_STATE DropShotRecord Boss2ArcVolley2Pool[50] = {};
GAME_STATE DropShotRecord Boss2ArcVolley3Pool[50] = {};
GAME_STATE DropShotRecord Boss2ArcVolley4Pool[50] = {};
GAME_STATE DropShotRecord Boss2ArcVolley5Pool[50] = {};
// The two wide arc volleys hold 50 records each, as do the five arc volleys above them.
GAME_STATE DropShotRecord Boss2WideArcVolleyLeftPool[50] = {};
GAME_STATE DropShotRecord Boss2WideArcVolleyRightPool[50] = {};
// Spreads 1 to 3 hold two records, 4 to 8 hold three and 9 holds four, the same layout as
// AltBoss4's and AltBoss5's. Any size changed here must also change in the header that declares
// it.
GAME_STATE DropShotRecord Boss2SmallSpread1Pool[2] = {};
GAME_STATE DropShotRecord Boss2SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord Boss2SmallSpread3Pool[2] = {};
GAME_STATE DropShotRecord Boss2SmallSpread4Pool[3] = {};
GAME_STATE DropShotRecord Boss2SmallSpread5Pool[3] = {};
GAME_STATE DropShotRecord Boss2SmallSpread6Pool[3] = {};
GAME_STATE DropShotRecord Boss2SmallSpread7Pool[3] = {};
GAME_STATE DropShotRecord Boss2SmallSpread8Pool[3] = {};
GAME_STATE DropShotRecord Boss2SmallSpread9Pool[4] = {};
