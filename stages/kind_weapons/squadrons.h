// The player's weapons at the lock squadrons, one-line bindings over their
// info rows: the homing lasers at their sights.
#pragma once

void MoveHomingLaserAtLockSquadronTopLeft();
void MoveHomingLaserAtLockSquadronTopRight();
void MoveHomingLaserAtLockSquadronBottomLeft();
void MoveHomingLaserAtLockSquadronBottomRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawHomingLaserAtLockSquadronTopLeft();
void DrawHomingLaserAtLockSquadronTopRight();
void DrawHomingLaserAtLockSquadronBottomLeft();
void DrawHomingLaserAtLockSquadronBottomRight();
void ArmHomingLaserAtLockSquadronTopLeft();
void ArmHomingLaserAtLockSquadronTopRight();
void ArmHomingLaserAtLockSquadronBottomLeft();
void ArmHomingLaserAtLockSquadronBottomRight();
