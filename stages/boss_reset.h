// The boss reset: every boss (the spare bosses too) parked with its intro
// flyby, stream counters and defeat explosions, then its shot pools. Runs
// right after ResetStageObjects and continues its random sequence.
#pragma once

#include <cstddef>
#include <iterator>

#include "enemies/boss_info.h"
#include "game/shot_parking.h"

// Each boss's shot pools in the order the boss reset parks them (and draws
// their random frames), defined beside the boss's shot rows.
extern const ShotPoolList kBoss1Shots;
extern const ShotPoolList kBoss2Shots;
extern const ShotPoolList kBoss3Shots;
extern const ShotPoolList kBoss4Shots;
extern const ShotPoolList kBoss5Shots;
extern const ShotPoolList kAltBoss2Shots;
extern const ShotPoolList kAltBoss4Shots;
extern const ShotPoolList kAltBoss5Shots;

struct BossResetRow {
  const BossInfo* boss;
  const ShotPoolList* shots;
};

// The order of the boss reset: kBosses' order, row by row (checked below).
inline constexpr BossResetRow kBossResets[] = {
    {&kBoss1Info, &kBoss1Shots}, {&kAltBoss2Info, &kAltBoss2Shots}, {&kBoss5Info, &kBoss5Shots},
    {&kBoss3Info, &kBoss3Shots}, {&kBoss4Info, &kBoss4Shots},       {&kAltBoss4Info, &kAltBoss4Shots},
    {&kBoss2Info, &kBoss2Shots}, {&kAltBoss5Info, &kAltBoss5Shots},
};

constexpr bool ResetsFollowBosses() {
  if (std::size(kBossResets) != std::size(kBosses)) return false;
  for (std::size_t i = 0; i < std::size(kBosses); ++i) {
    if (kBossResets[i].boss != kBosses[i]) return false;
  }
  return true;
}
static_assert(ResetsFollowBosses(), "kBossResets names the bosses of kBosses, in kBosses' order");

void ResetBosses();
