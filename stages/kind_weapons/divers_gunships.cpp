/*
 * Binds the homing laser's draw, arm and move to each corner diver by handing that diver's info
 * row to the shared laser calls; kHomingAtCornerDivers runs the two Move bindings.
 */
#include "stages/kind_weapons/divers_gunships.h"

#include "enemies/kind_info.h"
#include "player/enemy_lasers.h"

void DrawHomingLaserAtCornerDiverLeft() { DrawKindLaser(kCornerDiverLeftInfo); }
void ArmHomingLaserAtCornerDiverLeft() { ArmKindLaser(kCornerDiverLeftInfo); }
void MoveHomingLaserAtCornerDiverLeft() { MoveKindLaser(kCornerDiverLeftInfo); }

void DrawHomingLaserAtCornerDiverRight() { DrawKindLaser(kCornerDiverRightInfo); }
void ArmHomingLaserAtCornerDiverRight() { ArmKindLaser(kCornerDiverRightInfo); }
void MoveHomingLaserAtCornerDiverRight() { MoveKindLaser(kCornerDiverRightInfo); }
