// Moves the player's shots and makes them hurt; picks up the power-up item.
#pragma once

// Once per frame, after the frame was presented.
void ProcessPlayerShots();
