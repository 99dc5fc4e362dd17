#include "enemies/bosses/boss1_state.h"

#include "engine/state.h"

GAME_STATE BossState Boss1State = ParkedBoss(kBoss1StartHitPoints);
GAME_STATE LockMarkerRecord Boss1LeftLockPoints[kBoss1LockPoints] = {};
GAME_STATE LockMarkerRecord Boss1RightLockPoints[kBoss1LockPoints] = {};
GAME_STATE MissileRecord Boss1LeftLasers[kBoss1LockPoints] = {};
GAME_STATE MissileRecord Boss1RightLasers[kBoss1LockPoints] = {};

void MarkBoss1Hit() { MarkBossHit(Boss1State); }
