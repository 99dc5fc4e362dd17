// The ship's death: five rings of fragments, the lives it costs, the respawn.
#pragma once

#include "player/ship_death_state.h"

constexpr int kRespawnFrame = 50;

// One step each per frame of the death sequence, in this order.
void RunShipDeath();
void DrawShipExplosion();
void MoveShipExplosion();
void PlayExplosionSound();
