#include "enemies/bosses/alt_boss2_state.h"

#include "engine/state.h"

GAME_STATE BossState AltBoss2State = ParkedBoss(kAltBoss2StartHitPoints);
GAME_STATE LockMarkerRecord AltBoss2LeftLockPoints[kAltBoss2LockPoints] = {};
GAME_STATE LockMarkerRecord AltBoss2RightLockPoints[kAltBoss2LockPoints] = {};
GAME_STATE MissileRecord AltBoss2LeftLasers[kAltBoss2LockPoints] = {};
GAME_STATE MissileRecord AltBoss2RightLasers[kAltBoss2LockPoints] = {};

void MarkAltBoss2Hit() { MarkBossHit(AltBoss2State); }
