#include "enemies/bosses/alt_boss5_state.h"

#include "engine/state.h"

GAME_STATE BossState AltBoss5State = ParkedBoss(kAltBoss5StartHitPoints);
GAME_STATE LockMarkerRecord AltBoss5LeftLockPoints[kAltBoss5LockPoints] = {};
GAME_STATE LockMarkerRecord AltBoss5RightLockPoints[kAltBoss5LockPoints] = {};
GAME_STATE MissileRecord AltBoss5LeftLasers[kAltBoss5LockPoints] = {};
GAME_STATE MissileRecord AltBoss5RightLasers[kAltBoss5LockPoints] = {};

void MarkAltBoss5Hit() { MarkBossHit(AltBoss5State); }
