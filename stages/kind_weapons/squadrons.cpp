/*
 * Binds the player's homing laser to each of the four lock squadrons by handing that squadron's
 * info row to the shared DrawKindLaser, ArmKindLaser and MoveKindLaser calls. The four Move
 * bindings make up kHomingAtLockSquadrons in homing.h, run top left, top right, bottom left,
 * bottom right.
 */
#include "stages/kind_weapons/squadrons.h"

#include "enemies/kind_info.h"
#include "player/enemy_lasers.h"

void DrawHomingLaserAtLockSquadronTopLeft() { DrawKindLaser(kLockSquadronTopLeftInfo); }
void ArmHomingLaserAtLockSquadronTopLeft() { ArmKindLaser(kLockSquadronTopLeftInfo); }
void MoveHomingLaserAtLockSquadronTopLeft() { MoveKindLaser(kLockSquadronTopLeftInfo); }

void DrawHomingLaserAtLockSquadronTopRight() { DrawKindLaser(kLockSquadronTopRightInfo); }
void ArmHomingLaserAtLockSquadronTopRight() { ArmKindLaser(kLockSquadronTopRightInfo); }
void MoveHomingLaserAtLockSquadronTopRight() { MoveKindLaser(kLockSquadronTopRightInfo); }

void DrawHomingLaserAtLockSquadronBottomLeft() { DrawKindLaser(kLockSquadronBottomLeftInfo); }
void ArmHomingLaserAtLockSquadronBottomLeft() { ArmKindLaser(kLockSquadronBottomLeftInfo); }
void MoveHomingLaserAtLockSquadronBottomLeft() { MoveKindLaser(kLockSquadronBottomLeftInfo); }

// A new corner would need all three bindings plus its entry in kHomingAtLockSquadrons.
void DrawHomingLaserAtLockSquadronBottomRight() { DrawKindLaser(kLockSquadronBottomRightInfo); }
void ArmHomingLaserAtLockSquadronBottomRight() { ArmKindLaser(kLockSquadronBottomRightInfo); }
void MoveHomingLaserAtLockSquadronBottomRight() { MoveKindLaser(kLockSquadronBottomRightInfo); }
