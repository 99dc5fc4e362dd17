// The stage-5 boss: its body row and its named operations. Its hit marker
// (MarkBoss5Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kBoss5Body;

void MoveBoss5();
void DrawBoss5();
void RunBoss5Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtBoss5();
void MoveRightHomingLaserAtBoss5();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtBoss5();
void DrawRightHomingLaserAtBoss5();
void ArmLeftHomingLaserAtBoss5();
void ArmRightHomingLaserAtBoss5();
void MarkLockedBoss5LeftPoint(int point);
void MarkLockedBoss5RightPoint(int point);
