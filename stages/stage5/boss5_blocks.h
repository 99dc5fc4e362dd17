// The stage-5 boss's falling blocks: a heavy block straight down from each
// side and a slant block from each side drifting towards the middle, one row
// each, and their named operations. All four kill the ship; only levels 2
// and 3 arm them.
#pragma once

#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/set_drops.h"
#include "game/asset_handles.h"

namespace boss5 {

inline constexpr ShotOwner kBlockOwner = BossOf(Boss5State);
inline constexpr float kBlockFall = 150;
inline constexpr ShotRules kHeavyRules = SetRules({-50, 30, -80, 30}, OnBomb::kClear);
inline constexpr ShotRules kSlantRules = SetRules({-90, 30, -80, 30}, OnBomb::kClear);

}  // namespace boss5

inline constexpr SetDropGroup kBoss5HeavyDropLeft =
    SetDrops<1>(Boss5HeavyDropLeftPool, BlockAt(boss5::kBlockOwner, 20, 110), kBlockBeat, Falling(boss5::kBlockFall),
                InPlaceOrder(Still(ImgValarm31, 80, 120)), boss5::kHeavyRules);
inline constexpr SetDropGroup kBoss5HeavyDropRight =
    SetDrops<1>(Boss5HeavyDropRightPool, BlockAt(boss5::kBlockOwner, 360, 110), kBlockBeat, Falling(boss5::kBlockFall),
                InPlaceOrder(Still(ImgValarm32, 80, 120)), boss5::kHeavyRules);
inline constexpr SetDropGroup kBoss5SlantDropLeft =
    SetDrops<1>(Boss5SlantDropLeftPool, BlockAt(boss5::kBlockOwner, 38, 30), kBlockBeat,
                Slanting(boss5::kBlockFall, 150), InPlaceOrder(Still(ImgValarm33, 120, 120)), boss5::kSlantRules);
inline constexpr SetDropGroup kBoss5SlantDropRight =
    SetDrops<1>(Boss5SlantDropRightPool, BlockAt(boss5::kBlockOwner, 342, 30), kBlockBeat,
                Slanting(boss5::kBlockFall, -150), InPlaceOrder(Still(ImgValarm34, 120, 120)), boss5::kSlantRules);

void DrawBoss5HeavyDropLeft();
void ScheduleBoss5HeavyDropLeft();
void MoveBoss5HeavyDropLeft();
void DrawBoss5HeavyDropRight();
void ScheduleBoss5HeavyDropRight();
void MoveBoss5HeavyDropRight();
void DrawBoss5SlantDropLeft();
void ScheduleBoss5SlantDropLeft();
void MoveBoss5SlantDropLeft();
void DrawBoss5SlantDropRight();
void ScheduleBoss5SlantDropRight();
void MoveBoss5SlantDropRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss5HeavyDropLeft(int slot, int first);
void SpawnBoss5HeavyDropRight(int slot, int first);
void SpawnBoss5SlantDropLeft(int slot, int first);
void SpawnBoss5SlantDropRight(int slot, int first);
