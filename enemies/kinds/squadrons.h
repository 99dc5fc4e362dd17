// The five-ship squadrons' and lockable squadrons' rows of the enemy-kind
// template and their operations (their Hit operations are in
// enemies/enemy_hits.h). Ships enter one at a time by schedule and fly a
// five-leg phase script whose legs fire the kinds' shot groups.
#pragma once

#include "enemies/kind_template.h"

extern const EnemyKindRow kSquadronTopLeftKind;
extern const EnemyKindRow kSquadronTopRightKind;
extern const EnemyKindRow kSquadronBottomLeftKind;
extern const EnemyKindRow kSquadronBottomRightKind;
extern const EnemyKindRow kDipSquadronLeftKind;
extern const EnemyKindRow kDipSquadronRightKind;
extern const EnemyKindRow kClimbSquadronLeftKind;
extern const EnemyKindRow kClimbSquadronRightKind;
extern const EnemyKindRow kLockSquadronTopLeftKind;
extern const EnemyKindRow kLockSquadronTopRightKind;
extern const EnemyKindRow kLockSquadronBottomLeftKind;
extern const EnemyKindRow kLockSquadronBottomRightKind;

void ScheduleSquadronTopLeft();
void MoveSquadronTopLeft();
void DrawSquadronTopLeft();
void ScheduleSquadronTopRight();
void MoveSquadronTopRight();
void DrawSquadronTopRight();
void ScheduleSquadronBottomLeft();
void MoveSquadronBottomLeft();
void DrawSquadronBottomLeft();
void ScheduleSquadronBottomRight();
void MoveSquadronBottomRight();
void DrawSquadronBottomRight();
void ScheduleDipSquadronLeft();
void MoveDipSquadronLeft();
void DrawDipSquadronLeft();
void ScheduleDipSquadronRight();
void MoveDipSquadronRight();
void DrawDipSquadronRight();
void ScheduleClimbSquadronLeft();
void MoveClimbSquadronLeft();
void DrawClimbSquadronLeft();
void ScheduleClimbSquadronRight();
void MoveClimbSquadronRight();
void DrawClimbSquadronRight();
void ScheduleLockSquadronTopLeft();
void MoveLockSquadronTopLeft();
void DrawLockSquadronTopLeft();
void ScheduleLockSquadronTopRight();
void MoveLockSquadronTopRight();
void DrawLockSquadronTopRight();
void ScheduleLockSquadronBottomLeft();
void MoveLockSquadronBottomLeft();
void DrawLockSquadronBottomLeft();
void ScheduleLockSquadronBottomRight();
void MoveLockSquadronBottomRight();
void DrawLockSquadronBottomRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnSquadronTopLeftSlot(int slot);
void SpawnSquadronTopRightSlot(int slot);
void SpawnSquadronBottomLeftSlot(int slot);
void SpawnSquadronBottomRightSlot(int slot);
void SpawnDipSquadronLeftSlot(int slot);
void SpawnDipSquadronRightSlot(int slot);
void SpawnClimbSquadronLeftSlot(int slot);
void SpawnClimbSquadronRightSlot(int slot);
void SpawnLockSquadronTopLeftSlot(int slot);
void SpawnLockSquadronTopRightSlot(int slot);
void SpawnLockSquadronBottomLeftSlot(int slot);
void SpawnLockSquadronBottomRightSlot(int slot);
// Lock sight `slot` of the kind; where it stands is the kind's business.
void MarkLockedLockSquadronTopLeft(int slot);
void MarkLockedLockSquadronTopRight(int slot);
void MarkLockedLockSquadronBottomLeft(int slot);
void MarkLockedLockSquadronBottomRight(int slot);
