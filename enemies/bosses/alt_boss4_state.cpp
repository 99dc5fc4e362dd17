#include "enemies/bosses/alt_boss4_state.h"

#include "engine/state.h"

GAME_STATE BossState AltBoss4State = ParkedBoss(kAltBoss4StartHitPoints);
GAME_STATE LockMarkerRecord AltBoss4LeftLockPoints[kAltBoss4LockPoints] = {};
GAME_STATE LockMarkerRecord AltBoss4RightLockPoints[kAltBoss4LockPoints] = {};
GAME_STATE MissileRecord AltBoss4LeftLasers[kAltBoss4LockPoints] = {};
GAME_STATE MissileRecord AltBoss4RightLasers[kAltBoss4LockPoints] = {};

void MarkAltBoss4Hit() { MarkBossHit(AltBoss4State); }
