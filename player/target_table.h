// The player's shots and bomb test every enemy kind, then every boss, in the
// info rows' table order (kEnemyKinds, kBosses); boxes and points are in the
// rows.
#pragma once

#include "enemies/boss_info.h"
#include "enemies/kind_info.h"

constexpr float kBossDrainPerShot = 100;   // per second of overlap, pool shots
constexpr float kBossDrainPerSpecial = 3;  // per second of overlap, special shots
