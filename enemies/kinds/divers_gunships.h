// The gunships', divers' and diagonal squadrons' rows of the enemy-kind
// template and their operations (their Hit operations are in
// enemies/enemy_hits.h). The diagonal squadrons enter by schedule.
#pragma once

#include "enemies/kind_template.h"

extern const EnemyKindRow kGunshipLeftKind;
extern const EnemyKindRow kGunshipRightKind;
extern const EnemyKindRow kCornerDiverLeftKind;
extern const EnemyKindRow kSideDiverLeftKind;
extern const EnemyKindRow kDiagonalSquadronLeftKind;
extern const EnemyKindRow kCornerDiverRightKind;
extern const EnemyKindRow kSideDiverRightKind;
extern const EnemyKindRow kDiagonalSquadronRightKind;

void SpawnGunshipLeft();
void MoveGunshipLeft();
void DrawGunshipLeft();
void SpawnGunshipRight();
void MoveGunshipRight();
void DrawGunshipRight();
void SpawnCornerDiverLeft();
void MoveCornerDiverLeft();
void DrawCornerDiverLeft();
void SpawnSideDiverLeft();
void MoveSideDiverLeft();
void DrawSideDiverLeft();
void ScheduleDiagonalSquadronLeft();
void MoveDiagonalSquadronLeft();
void DrawDiagonalSquadronLeft();
void SpawnCornerDiverRight();
void MoveCornerDiverRight();
void DrawCornerDiverRight();
void SpawnSideDiverRight();
void MoveSideDiverRight();
void DrawSideDiverRight();
void ScheduleDiagonalSquadronRight();
void MoveDiagonalSquadronRight();
void DrawDiagonalSquadronRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnDiagonalSquadronLeftSlot(int slot);
void SpawnDiagonalSquadronRightSlot(int slot);
// Lock sight `slot` of the kind; where it stands is the kind's business.
void MarkLockedCornerDiverLeft(int slot);
void MarkLockedCornerDiverRight(int slot);
