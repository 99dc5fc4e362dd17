#include "enemies/bosses/boss4_state.h"

#include "engine/state.h"

GAME_STATE BossState Boss4State = ParkedBoss(kBoss4StartHitPoints);
GAME_STATE LockMarkerRecord Boss4LeftLockPoints[kBoss4LockPoints] = {};
GAME_STATE LockMarkerRecord Boss4RightLockPoints[kBoss4LockPoints] = {};
GAME_STATE MissileRecord Boss4LeftLasers[kBoss4LockPoints] = {};
GAME_STATE MissileRecord Boss4RightLasers[kBoss4LockPoints] = {};

void MarkBoss4Hit() { MarkBossHit(Boss4State); }
