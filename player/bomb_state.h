// The radial bomb's gate and schedule counter; the special weapon's start
// clears both.
#pragma once

extern int BombActive;  // nothing in the game sets it to 1
extern int BombCounter;
