// The stage-3 boss: its body row and its named operations. Its hit marker
// (MarkBoss3Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kBoss3Body;

void MoveBoss3();
void DrawBoss3();
void RunBoss3Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtBoss3();
void MoveRightHomingLaserAtBoss3();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtBoss3();
void DrawRightHomingLaserAtBoss3();
void ArmLeftHomingLaserAtBoss3();
void ArmRightHomingLaserAtBoss3();
void MarkLockedBoss3LeftPoint(int point);
void MarkLockedBoss3RightPoint(int point);
