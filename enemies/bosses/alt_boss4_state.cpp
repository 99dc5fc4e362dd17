/*
 * Defines AltBoss4's storage: its parked state, nine left and nine right lock points with a laser
 * record for each, the defeat explosions and the shot pools. Everything except the state starts at
 * zero. Its hit marker raises the state's hit flag and does nothing else; the draw is what clears
 * that flag.
 */
#include "enemies/bosses/alt_boss4_state.h"

#include "engine/state.h"

// Starts at -500, 2550 with 1400 hit points and all other fields at 0.
GAME_STATE BossState AltBoss4State = ParkedBoss(kAltBoss4StartHitPoints);
// Both lock-point arrays and both laser arrays hold kAltBoss4LockPoints, which is 9, records each,
// matching the nine offsets in each of AltBoss4's info tables.
GAME_STATE LockMarkerRecord AltBoss4LeftLockPoints[kAltBoss4LockPoints] = {};
GAME_STATE LockMarkerRecord AltBoss4RightLockPoints[kAltBoss4LockPoints] = {};
GAME_STATE MissileRecord AltBoss4LeftLasers[kAltBoss4LockPoints] = {};
GAME_STATE MissileRecord AltBoss4RightLasers[kAltBoss4LockPoints] = {};

void MarkAltBoss4Hit() { MarkBossHit(AltBoss4State); }

GAME_STATE BossExplosionRecord AltBoss4SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord AltBoss4BigExplosions[kBossBigExplosions] = {};

GAME_STATE AimedShotRecord AltBoss4AimedBeam1Pool[6] = {};
GAME_STATE AimedShotRecord AltBoss4AimedBeam2Pool[6] = {};
GAME_STATE AimedShotRecord AltBoss4AimedBeam3Pool[6] = {};
GAME_STATE AimedShotRecord AltBoss4AimedBeam4Pool[6] = {};
GAME_STATE AimedShotRecord AltBoss4AimedBeam5Pool[6] = {};
GAME_STATE AimedShotRecord AltBoss4AimedBeam6Pool[6] = {};
GAME_STATE DropShotRecord AltBoss4TwinDropInnerPool[20] = {};
GAME_STATE DropShotRecord AltBoss4TwinDropOuterPool[20] = {};
GAME_STATE DropShotRecord AltBoss4ArcVolley1Pool[50] = {};
GAME_STATE DropShotRecord AltBoss4ArcVolley2Pool[50] = {};
GAME_STATE DropShotRecord AltBoss4ArcVolley3Pool[50] = {};
GAME_STATE DropShotRecord AltBoss4ArcVolley4Pool[50] = {};
GAME_STATE DropShotRecord AltBoss4ArcVolley5Pool[50] = {};
GAME_STATE DropShotRecord AltBoss4WideArcVolleyLeftPool[50] = {};
GAME_STATE DropShotRecord AltBoss4WideArcVolleyRightPool[50] = {};
GAME_STATE AimedShotRecord AltBoss4AimedRingPool[300] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread1Pool[2] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread3Pool[2] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread4Pool[3] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread5Pool[3] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread6Pool[3] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread7Pool[3] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread8Pool[3] = {};
GAME_STATE DropShotRecord AltBoss4SmallSpread9Pool[4] = {};
