// The spare stage boss AltBoss5: its body row and its named operations. Its
// hit marker (MarkAltBoss5Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kAltBoss5Body;

void MoveAltBoss5();
void DrawAltBoss5();
void RunAltBoss5Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtAltBoss5();
void MoveRightHomingLaserAtAltBoss5();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtAltBoss5();
void DrawRightHomingLaserAtAltBoss5();
void ArmLeftHomingLaserAtAltBoss5();
void ArmRightHomingLaserAtAltBoss5();
void MarkLockedAltBoss5LeftPoint(int point);
void MarkLockedAltBoss5RightPoint(int point);
