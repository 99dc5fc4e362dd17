#include "enemies/bosses/boss5_state.h"

#include "engine/state.h"

GAME_STATE BossState Boss5State = ParkedBoss(kBoss5StartHitPoints);
GAME_STATE LockMarkerRecord Boss5LeftLockPoints[kBoss5LockPoints] = {};
GAME_STATE LockMarkerRecord Boss5RightLockPoints[kBoss5LockPoints] = {};
GAME_STATE MissileRecord Boss5LeftLasers[kBoss5LockPoints] = {};
GAME_STATE MissileRecord Boss5RightLasers[kBoss5LockPoints] = {};

void MarkBoss5Hit() { MarkBossHit(Boss5State); }
