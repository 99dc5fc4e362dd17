// The power-up item: released in the stages' item windows, picked up by the
// ship, applied in the next frame's drawing.
#pragma once

#include "player/power_up_state.h"

// Releases a new item unless one is active.
void SpawnPowerUp();
// Applies a collected item and frees it; otherwise draws the item.
void DrawPowerUp();
// Lets an active item fall and frees it below the field.
void MovePowerUp();
// Marks the item collected and plays the pick-up sound.
void CollectPowerUp();
