// Arming the player's three shot pools and the fire sequencers.
#pragma once

#include "player/shot_state.h"

// Arm the records of one triplet that are free (a in fan 0, b in fan 1, c in fan 2).
void FireShotA(int a, int b, int c);
void FireShotB(int a, int b, int c);
// Arm the records of one special burst that are free.
void FireBurstShots(int a, int b, int c, int d);
// One call per held fire key: a triplet every fourth call.
void RepeatShotA();
void RepeatShotB();
// One call per frame while the special weapon runs: a burst every third call.
void RunSpecialWeapon();
// Starts the special weapon unless it runs; the fire keys rest meanwhile.
void StartSpecialWeapon();
void DrawPlayerShots();
