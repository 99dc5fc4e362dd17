// Whose position a shot group fires from: the ships of one enemy kind, or a
// boss. Only the position is read, never alive or dying: a parked owner arms
// its shots far below the field and the same frame's move frees them.
#pragma once

#include "enemies/boss_state.h"
#include "enemies/enemy_record.h"

struct ShotOwner {
  const EnemyRecord* ships;  // a kind's pool, or null
  const BossState* boss;     // a boss, or null
};

constexpr ShotOwner ShipsOf(const EnemyRecord* ships) { return {ships, nullptr}; }
constexpr ShotOwner BossOf(const BossState& boss) { return {nullptr, &boss}; }

// A boss has one position for every ship index.
inline float OwnerX(const ShotOwner& owner, int ship) { return owner.boss ? owner.boss->x : owner.ships[ship].x; }
inline float OwnerY(const ShotOwner& owner, int ship) { return owner.boss ? owner.boss->y : owner.ships[ship].y; }
