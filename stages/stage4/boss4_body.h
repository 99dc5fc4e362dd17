// The stage-4 boss: its body row and its named operations. Its hit marker
// (MarkBoss4Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kBoss4Body;

void MoveBoss4();
void DrawBoss4();
void RunBoss4Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtBoss4();
void MoveRightHomingLaserAtBoss4();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtBoss4();
void DrawRightHomingLaserAtBoss4();
void ArmLeftHomingLaserAtBoss4();
void ArmRightHomingLaserAtBoss4();
void MarkLockedBoss4LeftPoint(int point);
void MarkLockedBoss4RightPoint(int point);
