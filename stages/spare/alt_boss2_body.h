// The spare stage boss AltBoss2: its body row and its named operations. Its
// hit marker (MarkAltBoss2Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kAltBoss2Body;

void MoveAltBoss2();
void DrawAltBoss2();
void RunAltBoss2Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtAltBoss2();
void MoveRightHomingLaserAtAltBoss2();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtAltBoss2();
void DrawRightHomingLaserAtAltBoss2();
void ArmLeftHomingLaserAtAltBoss2();
void ArmRightHomingLaserAtAltBoss2();
void MarkLockedAltBoss2LeftPoint(int point);
void MarkLockedAltBoss2RightPoint(int point);
