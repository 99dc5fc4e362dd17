// The falling kinds' rows of the enemy-kind template and their Spawn, Move and
// Draw (their Hit operations are in enemies/enemy_hits.h).
#pragma once

#include "enemies/kind_template.h"

extern const EnemyKindRow kJetDropperKind;
extern const EnemyKindRow kLaneDiverLeftKind;
extern const EnemyKindRow kLaneDiverRightKind;
extern const EnemyKindRow kTrackerAKind;
extern const EnemyKindRow kTrackerBKind;
extern const EnemyKindRow kSlowDropperKind;
extern const EnemyKindRow kJetCarrierKind;
extern const EnemyKindRow kJetBomberKind;

void SpawnJetDropper();
void MoveJetDropper();
void DrawJetDropper();
void SpawnLaneDiverLeft();
void MoveLaneDiverLeft();
void DrawLaneDiverLeft();
void SpawnLaneDiverRight();
void MoveLaneDiverRight();
void DrawLaneDiverRight();
void SpawnTrackerA();
void MoveTrackerA();
void DrawTrackerA();
void SpawnTrackerB();
void MoveTrackerB();
void DrawTrackerB();
void SpawnSlowDropper();
void MoveSlowDropper();
void DrawSlowDropper();
void SpawnJetCarrier();
void MoveJetCarrier();
void DrawJetCarrier();
void SpawnJetBomber();
void MoveJetBomber();
void DrawJetBomber();
