// The stage-5 boss's falling sets: two twin drops and five arc volleys, one
// row each, and their named operations.
#pragma once

#include "enemies/bosses/boss5_pools.h"
#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss5 {

inline constexpr ShotOwner kOwner = BossOf(Boss5State);
inline constexpr ShotPicture kVal405Cell = Still(ImgVal405, 40, 40);
// Runs of five pairs.
inline constexpr SetCycle kPairBeat = {140, 0, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}};
inline constexpr PlayerBox kPairBox = {-10, 30, 0, 30};

inline constexpr float kFastArc[] = {110, 133, 140, 133, 110};
inline constexpr float kSlowArc[] = {90, 113, 120, 113, 90};
inline constexpr float kLowArc[] = {170, 193, 200, 193, 170};
// Each a drift added five times a frame: the outer shots 100 px/s, the
// inner ones 50.
inline constexpr float kFanDrift[] = {-20, -10, 0, 10, 20};
inline constexpr PlayerBox kSmallBox = {10, 30, 20, 30};

}  // namespace boss5

// Set drops: pool (sets of <shots>), arming (owner, x, y), cycle (wrap, restart, keys), motion (fall,
// sideways drift, additions a frame), look (picture, cell of each place), kills the ship, rules
// (player box, bomb). The pairs nest about x + 210.
inline constexpr SetDropGroup kBoss5TwinDropInner =
    SetDrops<2>(Boss5TwinDropInnerPool, PairAt(boss5::kOwner, 210 - 97, 210 + 97, 200), boss5::kPairBeat, Falling(200),
                InPlaceOrder(boss5::kVal405Cell, {120, 120}), true, SetRules(boss5::kPairBox, OnBomb::kClear));
inline constexpr SetDropGroup kBoss5TwinDropOuter = SetDrops<2>(
    Boss5TwinDropOuterPool, PairAt(boss5::kOwner, 210 - 147, 210 + 147, 180), boss5::kPairBeat, Falling(200),
    InPlaceOrder(boss5::kVal405Cell, {120, 120}), true, SetRules(boss5::kPairBox, OnBomb::kClear));
inline constexpr SetDropGroup kBoss5ArcVolley1 =
    SetDrops<5>(Boss5ArcVolley1Pool, VolleyAt(boss5::kOwner, 220, boss5::kFastArc), KeysEvery(30, 10, 360),
                Spreading(230, boss5::kFanDrift, 5), InPlaceOrder(kVal20241Strip), true,
                SetRules(boss5::kSmallBox, OnBomb::kClear));
inline constexpr SetDropGroup kBoss5ArcVolley2 = SetDrops<5>(
    Boss5ArcVolley2Pool, VolleyAt(boss5::kOwner, 170, boss5::kSlowArc), KeysEvery(30, 10, 350),
    Spreading(90, boss5::kFanDrift, 5), InPlaceOrder(kVal20241Strip), true, SetRules(boss5::kSmallBox, OnBomb::kClear));
inline constexpr SetDropGroup kBoss5ArcVolley3 = SetDrops<5>(
    Boss5ArcVolley3Pool, VolleyAt(boss5::kOwner, 270, boss5::kSlowArc), KeysEvery(30, 10, 350),
    Spreading(90, boss5::kFanDrift, 5), InPlaceOrder(kVal20241Strip), true, SetRules(boss5::kSmallBox, OnBomb::kClear));
inline constexpr SetDropGroup kBoss5ArcVolley4 = SetDrops<5>(
    Boss5ArcVolley4Pool, VolleyAt(boss5::kOwner, 140, boss5::kLowArc), KeysEvery(80, 10, 900),
    Spreading(120, boss5::kFanDrift, 5), InPlaceOrder(kVall20Shot), true, SetRules(boss5::kSmallBox, OnBomb::kClear));
inline constexpr SetDropGroup kBoss5ArcVolley5 = SetDrops<5>(
    Boss5ArcVolley5Pool, VolleyAt(boss5::kOwner, 300, boss5::kLowArc), KeysEvery(80, 10, 900),
    Spreading(120, boss5::kFanDrift, 5), InPlaceOrder(kVall20Shot), true, SetRules(boss5::kSmallBox, OnBomb::kClear));

void DrawBoss5TwinDropInner();
void SpawnBoss5TwinDropInner(int slot, int first);
void ScheduleBoss5TwinDropInner();
void MoveBoss5TwinDropInner();
void DrawBoss5TwinDropOuter();
void SpawnBoss5TwinDropOuter(int slot, int first);
void ScheduleBoss5TwinDropOuter();
void MoveBoss5TwinDropOuter();
void DrawBoss5ArcVolley1();
void SpawnBoss5ArcVolley1(int slot, int first);
void ScheduleBoss5ArcVolley1();
void MoveBoss5ArcVolley1();
void DrawBoss5ArcVolley2();
void SpawnBoss5ArcVolley2(int slot, int first);
void ScheduleBoss5ArcVolley2();
void MoveBoss5ArcVolley2();
void DrawBoss5ArcVolley3();
void SpawnBoss5ArcVolley3(int slot, int first);
void ScheduleBoss5ArcVolley3();
void MoveBoss5ArcVolley3();
void DrawBoss5ArcVolley4();
void SpawnBoss5ArcVolley4(int slot, int first);
void ScheduleBoss5ArcVolley4();
void MoveBoss5ArcVolley4();
void DrawBoss5ArcVolley5();
void SpawnBoss5ArcVolley5(int slot, int first);
void ScheduleBoss5ArcVolley5();
void MoveBoss5ArcVolley5();
