/*
 * Defines AltBoss5's parked state, its five left and five right lock points with a laser record
 * for each, its hit marker, the defeat explosions and the shot pools. Only the state starts
 * non-zero.
 */
#include "enemies/bosses/alt_boss5_state.h"

#include "engine/state.h"

// Parked at -500, 2550 with 1220 hit points.
GAME_STATE BossState AltBoss5State = ParkedBoss(kAltBoss5StartHitPoints);
GAME_STATE LockMarkerRecord AltBoss5LeftLockPoints[kAltBoss5LockPoints] = {};
GAME_STATE LockMarkerRecord AltBoss5RightLockPoints[kAltBoss5LockPoints] = {};
GAME_STATE MissileRecord AltBoss5LeftLasers[kAltBoss5LockPoints] = {};
GAME_STATE MissileRecord AltBoss5RightLasers[kAltBoss5LockPoints] = {};

// Sets only the hit flag and leaves the hit points as they are.
void MarkAltBoss5Hit() { MarkBossHit(AltBoss5State); }

GAME_STATE BossExplosionRecord AltBoss5SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord AltBoss5BigExplosions[kBossBigExplosions] = {};

GAME_STATE DropShotRecord AltBoss5ArcVolley1Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley2Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley3Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley4Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley5Pool[50] = {};
// Spreads 1 to 3 hold two records, 4 to 8 hold three and 9 holds four, the same layout as
// AltBoss4's.
GAME_STATE DropShotRecord AltBoss5SmallSpread1Pool[2] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread3Pool[2] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread4Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread5Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread6Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread7Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread8Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread9Pool[4] = {};
