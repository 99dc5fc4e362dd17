// The cruisers' and large single ships' rows of the enemy-kind template and
// their operations (their Hit operations are in enemies/enemy_hits.h). A
// cruiser only sinks; a single ship flies a three-leg path, hanging still on
// the middle leg while it fires; the heavy hover ship sinks in steps counted
// in frames.
#pragma once

#include "enemies/kind_template.h"

extern const EnemyKindRow kCruiserSpareKind;
extern const EnemyKindRow kCruiserAKind;
extern const EnemyKindRow kCruiserBKind;
extern const EnemyKindRow kHoverShipLeftKind;
extern const EnemyKindRow kHoverShipRightKind;
extern const EnemyKindRow kWhipShipLeftKind;
extern const EnemyKindRow kWhipShipRightKind;
extern const EnemyKindRow kDiveShipLeftKind;
extern const EnemyKindRow kDiveShipRightKind;
extern const EnemyKindRow kHeavyHoverShipKind;

void SpawnCruiserA();
void MoveCruiserA();
void DrawCruiserA();
void SpawnCruiserB();
void MoveCruiserB();
void DrawCruiserB();
void SpawnHoverShipLeft();
void MoveHoverShipLeft();
void DrawHoverShipLeft();
void SpawnHoverShipRight();
void MoveHoverShipRight();
void DrawHoverShipRight();
void SpawnWhipShipLeft();
void MoveWhipShipLeft();
void DrawWhipShipLeft();
void SpawnWhipShipRight();
void MoveWhipShipRight();
void DrawWhipShipRight();
void SpawnDiveShipLeft();
void MoveDiveShipLeft();
void DrawDiveShipLeft();
void SpawnDiveShipRight();
void MoveDiveShipRight();
void DrawDiveShipRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnCruiserSpare();
void MoveCruiserSpare();
void DrawCruiserSpare();
void SpawnHeavyHoverShip();
void MoveHeavyHoverShip();
void DrawHeavyHoverShip();
