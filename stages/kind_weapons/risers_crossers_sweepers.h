// The player's weapons at the risers, crossers and sweepers, one-line
// bindings over their info rows: the homing lasers at the risers' sights and
// the missiles at the crossers and sweepers.
#pragma once

void MoveHomingLaserAtRiserSmall();
void MoveHomingLaserAtRiserLarge();
void FireMissileSalvoAtCrosserLeft();
void FireMissileSalvoAtCrosserRight();
void FireMissileSalvoAtSweeperLeft();
void FireMissileSalvoAtSweeperRight();
void MoveMissilesAtCrosserLeft();
void MoveMissilesAtCrosserRight();
void MoveMissilesAtSweeperLeft();
void MoveMissilesAtSweeperRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawHomingLaserAtRiserSmall();
void DrawHomingLaserAtRiserLarge();
void ArmHomingLaserAtRiserSmall();
void ArmHomingLaserAtRiserLarge();
void DrawMissilesAtCrosserLeft();
void DrawMissilesAtCrosserRight();
void DrawMissilesAtSweeperLeft();
void DrawMissilesAtSweeperRight();
void ArmMissileAtCrosserLeft(int slot, int n);
void ArmMissileAtCrosserRight(int slot, int n);
void ArmMissileAtSweeperLeft(int slot, int n);
void ArmMissileAtSweeperRight(int slot, int n);
