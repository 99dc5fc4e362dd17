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

void SpawnSquadronTopLeftSlot(int slot);
void ScheduleSquadronTopLeft();
void MoveSquadronTopLeft();
void DrawSquadronTopLeft();
void SpawnSquadronTopRightSlot(int slot);
void ScheduleSquadronTopRight();
void MoveSquadronTopRight();
void DrawSquadronTopRight();
void SpawnSquadronBottomLeftSlot(int slot);
void ScheduleSquadronBottomLeft();
void MoveSquadronBottomLeft();
void DrawSquadronBottomLeft();
void SpawnSquadronBottomRightSlot(int slot);
void ScheduleSquadronBottomRight();
void MoveSquadronBottomRight();
void DrawSquadronBottomRight();
void SpawnDipSquadronLeftSlot(int slot);
void ScheduleDipSquadronLeft();
void MoveDipSquadronLeft();
void DrawDipSquadronLeft();
void SpawnDipSquadronRightSlot(int slot);
void ScheduleDipSquadronRight();
void MoveDipSquadronRight();
void DrawDipSquadronRight();
void SpawnClimbSquadronLeftSlot(int slot);
void ScheduleClimbSquadronLeft();
void MoveClimbSquadronLeft();
void DrawClimbSquadronLeft();
void SpawnClimbSquadronRightSlot(int slot);
void ScheduleClimbSquadronRight();
void MoveClimbSquadronRight();
void DrawClimbSquadronRight();
void SpawnLockSquadronTopLeftSlot(int slot);
void ScheduleLockSquadronTopLeft();
void MoveLockSquadronTopLeft();
void DrawLockSquadronTopLeft();
void SpawnLockSquadronTopRightSlot(int slot);
void ScheduleLockSquadronTopRight();
void MoveLockSquadronTopRight();
void DrawLockSquadronTopRight();
void SpawnLockSquadronBottomLeftSlot(int slot);
void ScheduleLockSquadronBottomLeft();
void MoveLockSquadronBottomLeft();
void DrawLockSquadronBottomLeft();
void SpawnLockSquadronBottomRightSlot(int slot);
void ScheduleLockSquadronBottomRight();
void MoveLockSquadronBottomRight();
void DrawLockSquadronBottomRight();
