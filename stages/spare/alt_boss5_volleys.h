// The spare boss AltBoss5's arc volleys, one row each, and their named
// operations: four large volleys side by side, 80 px apart, whose pieces are
// five different pictures, and a small volley 50 px lower in the middle.
#pragma once

#include "enemies/bosses/alt_boss5_pools.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace alt_boss5 {

inline constexpr ShotOwner kOwner = BossOf(AltBoss5State);
inline constexpr float kSmallArc[] = {110, 133, 140, 133, 110};
inline constexpr float kLargeArc[] = {60, 83, 90, 83, 60};
// Each a drift added five times a frame.
inline constexpr float kOpening[] = {-20, -10, 0, 10, 20};
// Piece k of a large volley shows cell k of the picture's second load.
inline constexpr SetLook kLargePieces = InPlaceOrder(Still(ImgVal402B, 40, 40), {0, 40, 80, 120, 160});
inline constexpr ShotRules kSmallRules = SetRules({10, 30, 20, 30}, OnBomb::kClear);
inline constexpr ShotRules kLargeRules = SetRules({0, 20, 0, 20}, OnBomb::kClear);

}  // namespace alt_boss5

// Arc volleys: pool (sets of <shots>), arming (owner, x, heights), cycle (key step, sets, wrap), motion
// (fall, drift per addition, additions a frame), look, kills the ship, rules.
inline constexpr SetDropGroup kAltBoss5ArcVolley1 =
    SetDrops<5>(AltBoss5ArcVolley1Pool, VolleyAt(alt_boss5::kOwner, 230, alt_boss5::kSmallArc), KeysEvery(20, 10, 230),
                Spreading(130, alt_boss5::kOpening, 5), InPlaceOrder(kVall20Shot), true, alt_boss5::kSmallRules);
inline constexpr SetDropGroup kAltBoss5ArcVolley2 =
    SetDrops<5>(AltBoss5ArcVolley2Pool, VolleyAt(alt_boss5::kOwner, 180, alt_boss5::kLargeArc), KeysEvery(60, 10, 660),
                Spreading(120, alt_boss5::kOpening, 5), alt_boss5::kLargePieces, true, alt_boss5::kLargeRules);
inline constexpr SetDropGroup kAltBoss5ArcVolley3 =
    SetDrops<5>(AltBoss5ArcVolley3Pool, VolleyAt(alt_boss5::kOwner, 260, alt_boss5::kLargeArc), KeysEvery(60, 10, 660),
                Spreading(120, alt_boss5::kOpening, 5), alt_boss5::kLargePieces, true, alt_boss5::kLargeRules);
inline constexpr SetDropGroup kAltBoss5ArcVolley4 =
    SetDrops<5>(AltBoss5ArcVolley4Pool, VolleyAt(alt_boss5::kOwner, 100, alt_boss5::kLargeArc), KeysEvery(60, 10, 660),
                Spreading(120, alt_boss5::kOpening, 5), alt_boss5::kLargePieces, true, alt_boss5::kLargeRules);
inline constexpr SetDropGroup kAltBoss5ArcVolley5 =
    SetDrops<5>(AltBoss5ArcVolley5Pool, VolleyAt(alt_boss5::kOwner, 340, alt_boss5::kLargeArc), KeysEvery(60, 10, 660),
                Spreading(120, alt_boss5::kOpening, 5), alt_boss5::kLargePieces, true, alt_boss5::kLargeRules);

void DrawAltBoss5ArcVolley1();
void SpawnAltBoss5ArcVolley1(int slot, int first);
void ScheduleAltBoss5ArcVolley1();
void MoveAltBoss5ArcVolley1();
void DrawAltBoss5ArcVolley2();
void SpawnAltBoss5ArcVolley2(int slot, int first);
void ScheduleAltBoss5ArcVolley2();
void MoveAltBoss5ArcVolley2();
void DrawAltBoss5ArcVolley3();
void SpawnAltBoss5ArcVolley3(int slot, int first);
void ScheduleAltBoss5ArcVolley3();
void MoveAltBoss5ArcVolley3();
void DrawAltBoss5ArcVolley4();
void SpawnAltBoss5ArcVolley4(int slot, int first);
void ScheduleAltBoss5ArcVolley4();
void MoveAltBoss5ArcVolley4();
void DrawAltBoss5ArcVolley5();
void SpawnAltBoss5ArcVolley5(int slot, int first);
void ScheduleAltBoss5ArcVolley5();
void MoveAltBoss5ArcVolley5();
