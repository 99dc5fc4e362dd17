/*
 * Defines Boss3's state, parked at its start hit points, its zeroed lock-point and laser arrays,
 * and its hit marker, which hands Boss3State to the shared MarkBossHit.
 */
#include "enemies/bosses/boss3_state.h"

#include "engine/state.h"

GAME_STATE BossState Boss3State = ParkedBoss(kBoss3StartHitPoints);
GAME_STATE LockMarkerRecord Boss3LeftLockPoints[kBoss3LockPoints] = {};
GAME_STATE LockMarkerRecord Boss3RightLockPoints[kBoss3LockPoints] = {};
GAME_STATE MissileRecord Boss3LeftLasers[kBoss3LockPoints] = {};
GAME_STATE MissileRecord Boss3RightLasers[kBoss3LockPoints] = {};

void MarkBoss3Hit() { MarkBossHit(Boss3State); }
