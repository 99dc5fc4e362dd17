// Homing lightning lasers at the locked enemy ships: one laser per lock sight
// of every kind whose info row gives it lasers. Each kind binds its own
// operations beside its other weapon bindings (stages/kind_weapons/).
#pragma once

#include "enemies/kind_info.h"

// Draw the kind's flying lasers: a bolt for ship type 1, lightning for type 2.
void DrawKindLaser(const KindInfo& kind);
// Launch a laser at every locked, visible sight whose laser is free.
void ArmKindLaser(const KindInfo& kind);
// Steer, move, free and score the kind's lasers.
void MoveKindLaser(const KindInfo& kind);

// The lock-on block's arming: every kind with lasers, in kEnemyKinds order.
void ArmEnemyLasers();
