/*
 * Defines the storage that alt_boss2_state.h declares. AltBoss2 starts parked, and every other
 * record starts at zero. Its hit marker only raises the state's hit flag and leaves the hit points
 * alone.
 */
#include "enemies/bosses/alt_boss2_state.h"

#include "engine/state.h"

// Starts off the field at -500, 2550 with 600 hit points and every counter, clock and flag at 0,
// the same place the boss reset leaves it.
GAME_STATE BossState AltBoss2State = ParkedBoss(kAltBoss2StartHitPoints);
GAME_STATE LockMarkerRecord AltBoss2LeftLockPoints[kAltBoss2LockPoints] = {};
GAME_STATE LockMarkerRecord AltBoss2RightLockPoints[kAltBoss2LockPoints] = {};
GAME_STATE MissileRecord AltBoss2LeftLasers[kAltBoss2LockPoints] = {};
GAME_STATE MissileRecord AltBoss2RightLasers[kAltBoss2LockPoints] = {};

void MarkAltBoss2Hit() { MarkBossHit(AltBoss2State); }

GAME_STATE BossExplosionRecord AltBoss2SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord AltBoss2BigExplosions[kBossBigExplosions] = {};

// Each ring side holds 72 shot records, and that bound must equal the one in every header that
// declares it.
GAME_STATE AimedShotRecord AltBoss2AimedRingLeftPool[72] = {};
GAME_STATE AimedShotRecord AltBoss2AimedRingRightPool[72] = {};
GAME_STATE DropShotRecord AltBoss2ArcVolley1Pool[50] = {};
GAME_STATE DropShotRecord AltBoss2ArcVolley2Pool[50] = {};
GAME_STATE DropShotRecord AltBoss2ArcVolley3Pool[50] = {};
GAME_STATE DropShotRecord AltBoss2ArcVolley4Pool[50] = {};
GAME_STATE DropShotRecord AltBoss2ArcVolley5Pool[50] = {};
GAME_STATE DropShotRecord AltBoss2SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord AltBoss2SmallSpread3APool[3] = {};
GAME_STATE DropShotRecord AltBoss2SmallSpread3BPool[3] = {};
GAME_STATE DropShotRecord AltBoss2SmallSpread3CPool[3] = {};
GAME_STATE DropShotRecord AltBoss2SmallSpread4Pool[4] = {};
