// Homing missiles: salvos from the ship that fly a launch curve and then home
// on the lock sight of one target slot of a kind whose info row gives it
// missiles. Each kind binds its own operations beside its other weapon
// bindings (stages/kind_weapons/).
#pragma once

#include "enemies/kind_info.h"

// Draws the kind's flying missiles (ship type 1 only).
void DrawMissiles(const KindInfo& kind);
// Arms missile n of target slot `slot` at the ship unless it flies.
void ArmMissile(const KindInfo& kind, int slot, int n);
// Advances the salvo of every living target slot.
void FireMissileSalvo(const KindInfo& kind);
// Moves the kind's missiles; the last of a salvo to reach its sight kills.
void MoveMissiles(const KindInfo& kind);
