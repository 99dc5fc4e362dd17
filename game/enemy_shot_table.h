// Every shot pool of the enemy kinds, squadrons, cruisers and single ships, in
// the order the stage reset parks them.
#pragma once

#include "game/shot_parking.h"

extern const ShotPoolRow kEnemyShotPools[];
extern const int kEnemyShotPoolCount;
