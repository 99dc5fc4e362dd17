// The stage-1 boss: its body row and its named operations. Its hit marker
// (MarkBoss1Hit) lives beside its state.
#pragma once

#include "stages/boss_body.h"

extern const BossBody kBoss1Body;

void MoveBoss1();
void DrawBoss1();
void RunBoss1Defeat(int nextScene);

// Its weapon bindings: the player's homing lasers at its left and right lock
// points, and the locking of one point.
void MoveLeftHomingLaserAtBoss1();
void MoveRightHomingLaserAtBoss1();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawLeftHomingLaserAtBoss1();
void DrawRightHomingLaserAtBoss1();
void ArmLeftHomingLaserAtBoss1();
void ArmRightHomingLaserAtBoss1();
void MarkLockedBoss1LeftPoint(int point);
void MarkLockedBoss1RightPoint(int point);
