/*
 * Binds the player's homing lasers to the two risers and missiles to the two crossers and two
 * sweepers, each function handing one kind's info row to a shared laser or missile call. The
 * crosser and sweeper missile moves make up kHomingAtCrossersAndSweepers, and their salvo fires
 * make up kMissileSalvos, which runs only under kLevel3.
 */
#include "stages/kind_weapons/risers_crossers_sweepers.h"

#include "enemies/kind_info.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"

void DrawHomingLaserAtRiserSmall() { DrawKindLaser(kRiserSmallInfo); }
void ArmHomingLaserAtRiserSmall() { ArmKindLaser(kRiserSmallInfo); }
void MoveHomingLaserAtRiserSmall() { MoveKindLaser(kRiserSmallInfo); }

void DrawHomingLaserAtRiserLarge() { DrawKindLaser(kRiserLargeInfo); }
void ArmHomingLaserAtRiserLarge() { ArmKindLaser(kRiserLargeInfo); }
void MoveHomingLaserAtRiserLarge() { MoveKindLaser(kRiserLargeInfo); }

void DrawMissilesAtCrosserLeft() { DrawMissiles(kCrosserLeftInfo); }
// slot and n go through unchanged beside the crosser's info row, so their ranges are whatever
// ArmMissile accepts.
void ArmMissileAtCrosserLeft(int slot, int n) { ArmMissile(kCrosserLeftInfo, slot, n); }
void FireMissileSalvoAtCrosserLeft() { FireMissileSalvo(kCrosserLeftInfo); }
void MoveMissilesAtCrosserLeft() { MoveMissiles(kCrosserLeftInfo); }

void DrawMissilesAtCrosserRight() { DrawMissiles(kCrosserRightInfo); }
void ArmMissileAtCrosserRight(int slot, int n) { ArmMissile(kCrosserRightInfo, slot, n); }
void FireMissileSalvoAtCrosserRight() { FireMissileSalvo(kCrosserRightInfo); }
void MoveMissilesAtCrosserRight() { MoveMissiles(kCrosserRightInfo); }

void DrawMissilesAtSweeperLeft() { DrawMissiles(kSweeperLeftInfo); }
void ArmMissileAtSweeperLeft(int slot, int n) { ArmMissile(kSweeperLeftInfo, slot, n); }
// Each salvo binding differs from its neighbours only in the info row it passes.
void FireMissileSalvoAtSweeperLeft() { FireMissileSalvo(kSweeperLeftInfo); }
void MoveMissilesAtSweeperLeft() { MoveMissiles(kSweeperLeftInfo); }

void DrawMissilesAtSweeperRight() { DrawMissiles(kSweeperRightInfo); }
void ArmMissileAtSweeperRight(int slot, int n) { ArmMissile(kSweeperRightInfo, slot, n); }
void FireMissileSalvoAtSweeperRight() { FireMissileSalvo(kSweeperRightInfo); }
void MoveMissilesAtSweeperRight() { MoveMissiles(kSweeperRightInfo); }
