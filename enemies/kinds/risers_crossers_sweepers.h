// The risers', crossers' and sweepers' rows of the enemy-kind template and
// their Spawn, Move and Draw (their Hit operations are in enemies/enemy_hits.h).
#pragma once

#include "enemies/kind_template.h"

extern const EnemyKindRow kRiserSmallKind;
extern const EnemyKindRow kRiserLargeKind;
extern const EnemyKindRow kCrosserLeftKind;
extern const EnemyKindRow kCrosserRightKind;
extern const EnemyKindRow kSweeperLeftKind;
extern const EnemyKindRow kSweeperRightKind;

void MoveRiserSmall();
void DrawRiserSmall();
void MoveRiserLarge();
void DrawRiserLarge();
void SpawnCrosserLeft();
void MoveCrosserLeft();
void DrawCrosserLeft();
void SpawnCrosserRight();
void MoveCrosserRight();
void DrawCrosserRight();
void SpawnSweeperLeft();
void MoveSweeperLeft();
void DrawSweeperLeft();
void SpawnSweeperRight();
void MoveSweeperRight();
void DrawSweeperRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnRiserSmall();
void SpawnRiserLarge();
// Lock sight `slot` of the kind; where it stands is the kind's business.
void MarkLockedRiserSmall(int slot);
void MarkLockedRiserLarge(int slot);
void MarkLockedCrosserLeft(int slot);
void MarkLockedCrosserRight(int slot);
void MarkLockedSweeperLeft(int slot);
void MarkLockedSweeperRight(int slot);
