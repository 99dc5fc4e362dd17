// Homing missiles: salvos from the ship that fly a launch curve and then home
// on the lock sight of one crosser or sweeper slot.
#pragma once

// Draws the copy's flying missiles (ship type 1 only).
void DrawMissilesAtCrosserLeft();
void DrawMissilesAtCrosserRight();
void DrawMissilesAtSweeperLeft();
void DrawMissilesAtSweeperRight();

// Arms missile n of target slot `slot` at the ship unless it flies.
void ArmMissileAtCrosserLeft(int slot, int n);
void ArmMissileAtCrosserRight(int slot, int n);
void ArmMissileAtSweeperLeft(int slot, int n);
void ArmMissileAtSweeperRight(int slot, int n);

// Advances the salvo of every living target slot.
void FireMissileSalvoAtCrosserLeft();
void FireMissileSalvoAtCrosserRight();
void FireMissileSalvoAtSweeperLeft();
void FireMissileSalvoAtSweeperRight();

// Moves the copy's missiles; the last of a salvo to reach its sight kills.
void MoveMissilesAtCrosserLeft();
void MoveMissilesAtCrosserRight();
void MoveMissilesAtSweeperLeft();
void MoveMissilesAtSweeperRight();
