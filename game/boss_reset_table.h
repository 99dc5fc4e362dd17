// What the boss reset parks of each boss besides its state, boss by boss in
// the order of the reset.
#pragma once
#include "enemies/boss_state.h"

#include "game/shot_parking.h"

struct BossResetEntry {
  BossState* state;
  float startHitPoints;
  bool clearsHitFlag;  // only the stage-1 boss's reset clears its hit flag
  BossExplosionRecord* smallExplosions;  // kBossSmallExplosions of them
  BossExplosionRecord* bigExplosions;    // kBossBigExplosions of them
  int* const* counters;                  // stream schedule counters
  int counterCount;
  const ShotPoolRow* shotPools;
  int shotPoolCount;
};

// Boss1, AltBoss2, Boss5, Boss3, Boss4, AltBoss4, Boss2, AltBoss5.
constexpr int kBossResetCount = 8;
extern const BossResetEntry kBossResetOrder[kBossResetCount];
