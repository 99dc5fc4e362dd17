// Homing lightning lasers at the locked enemy ships: one laser per lock sight
// of the risers, the corner divers and the lock squadrons.
#pragma once

// Draw the copy's flying lasers: a bolt for ship type 1, lightning for type 2.
void DrawHomingLaserAtRiserSmall();
void DrawHomingLaserAtRiserLarge();
void DrawHomingLaserAtCornerDiverLeft();
void DrawHomingLaserAtCornerDiverRight();
void DrawHomingLaserAtLockSquadronTopLeft();
void DrawHomingLaserAtLockSquadronTopRight();
void DrawHomingLaserAtLockSquadronBottomLeft();
void DrawHomingLaserAtLockSquadronBottomRight();

// Launch a laser at every locked, visible sight whose laser is free.
void ArmHomingLaserAtRiserSmall();
void ArmHomingLaserAtRiserLarge();
void ArmHomingLaserAtCornerDiverLeft();
void ArmHomingLaserAtCornerDiverRight();
void ArmHomingLaserAtLockSquadronTopLeft();
void ArmHomingLaserAtLockSquadronTopRight();
void ArmHomingLaserAtLockSquadronBottomLeft();
void ArmHomingLaserAtLockSquadronBottomRight();
// The lock-on block's arming: all of the above, in this order.
void ArmEnemyLasers();

// Steer, move, free and score the copy's lasers.
void MoveHomingLaserAtRiserSmall();
void MoveHomingLaserAtRiserLarge();
void MoveHomingLaserAtCornerDiverLeft();
void MoveHomingLaserAtCornerDiverRight();
void MoveHomingLaserAtLockSquadronTopLeft();
void MoveHomingLaserAtLockSquadronTopRight();
void MoveHomingLaserAtLockSquadronBottomLeft();
void MoveHomingLaserAtLockSquadronBottomRight();
