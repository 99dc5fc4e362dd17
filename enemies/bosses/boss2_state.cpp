#include "enemies/bosses/boss2_state.h"

#include "engine/state.h"

GAME_STATE BossState Boss2State = ParkedBoss(kBoss2StartHitPoints);
GAME_STATE LockMarkerRecord Boss2LeftLockPoints[kBoss2LockPoints] = {};
GAME_STATE LockMarkerRecord Boss2RightLockPoints[kBoss2LockPoints] = {};
GAME_STATE MissileRecord Boss2LeftLasers[kBoss2LockPoints] = {};
GAME_STATE MissileRecord Boss2RightLasers[kBoss2LockPoints] = {};

void MarkBoss2Hit() { MarkBossHit(Boss2State); }
