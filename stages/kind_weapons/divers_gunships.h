// The player's weapons at the corner divers, one-line bindings over their
// info rows: the homing lasers at their sights.
#pragma once

void MoveHomingLaserAtCornerDiverLeft();
void MoveHomingLaserAtCornerDiverRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void DrawHomingLaserAtCornerDiverLeft();
void DrawHomingLaserAtCornerDiverRight();
void ArmHomingLaserAtCornerDiverLeft();
void ArmHomingLaserAtCornerDiverRight();
