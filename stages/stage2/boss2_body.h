// The stage-2 boss: its body row and its named operations. Its hit marker
// (MarkBoss2Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kBoss2Body;

void MoveBoss2();
void DrawBoss2();
void RunBoss2Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtBoss2();
void MoveRightHomingLaserAtBoss2();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtBoss2();
void DrawRightHomingLaserAtBoss2();
void ArmLeftHomingLaserAtBoss2();
void ArmRightHomingLaserAtBoss2();
void MarkLockedBoss2LeftPoint(int point);
void MarkLockedBoss2RightPoint(int point);
