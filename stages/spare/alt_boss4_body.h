// The spare stage boss AltBoss4: its body row and its named operations. Its
// hit marker (MarkAltBoss4Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kAltBoss4Body;

void MoveAltBoss4();
void DrawAltBoss4();
void RunAltBoss4Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtAltBoss4();
void MoveRightHomingLaserAtAltBoss4();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtAltBoss4();
void DrawRightHomingLaserAtAltBoss4();
void ArmLeftHomingLaserAtAltBoss4();
void ArmRightHomingLaserAtAltBoss4();
void MarkLockedAltBoss4LeftPoint(int point);
void MarkLockedAltBoss4RightPoint(int point);
