// The stage-5 boss's falling sets: two twin drops and five arc volleys, one
// row each, and their named operations.
#pragma once

#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss5 {

// One owner shared by all seven rows, tying every pair and volley to Boss5State through BossOf.
inline constexpr ShotOwner kOwner = BossOf(Boss5State);

}  // namespace boss5

// The pairs nest about x + 210.
inline constexpr SetDropGroup kBoss5TwinDropInner =
    SetDrops<2>(Boss5TwinDropInnerPool, PairAt(boss5::kOwner, 210 - 97, 210 + 97, 200), kFivePairBeat, Falling(200),
                kPairLook, SetRules(kWideSetBox, OnBomb::kClear));
// The outer pair's x values 210 - 147 = 63 and 210 + 147 = 357 lie outside the inner pair's 113
// and 307, and it starts at 180 where the inner starts at 200.
inline constexpr SetDropGroup kBoss5TwinDropOuter =
    SetDrops<2>(Boss5TwinDropOuterPool, PairAt(boss5::kOwner, 210 - 147, 210 + 147, 180), kFivePairBeat, Falling(200),
                kPairLook, SetRules(kWideSetBox, OnBomb::kClear));
// Unlike the twin drops, the volleys pass OnBomb::kClear directly instead of wrapping it in
// SetRules with a box, and draw from a fixed picture through InPlaceOrder.
inline constexpr SetDropGroup kBoss5ArcVolley1 =
    SetDrops<5>(Boss5ArcVolley1Pool, VolleyAt(boss5::kOwner, 220, ArcFrom(110)), KeysEvery(30, 10, 360),
                Spreading(230, kOpeningDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
// Volleys 2 and 3 share every argument but the origin, 170 and 270, which sit 50 either side of
// volley 1's 220.
inline constexpr SetDropGroup kBoss5ArcVolley2 =
    SetDrops<5>(Boss5ArcVolley2Pool, VolleyAt(boss5::kOwner, 170, ArcFrom(90)), KeysEvery(30, 10, 350),
                Spreading(90, kOpeningDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
inline constexpr SetDropGroup kBoss5ArcVolley3 =
    SetDrops<5>(Boss5ArcVolley3Pool, VolleyAt(boss5::kOwner, 270, ArcFrom(90)), KeysEvery(30, 10, 350),
                Spreading(90, kOpeningDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
// Volleys 4 and 5 use the single kVall20Shot picture rather than the strip, KeysEvery(80, 10, 900)
// and origins 140 and 300, each 80 from 220.
inline constexpr SetDropGroup kBoss5ArcVolley4 =
    SetDrops<5>(Boss5ArcVolley4Pool, VolleyAt(boss5::kOwner, 140, ArcFrom(170)), KeysEvery(80, 10, 900),
                Spreading(120, kOpeningDrift, 5), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kBoss5ArcVolley5 =
    SetDrops<5>(Boss5ArcVolley5Pool, VolleyAt(boss5::kOwner, 300, ArcFrom(170)), KeysEvery(80, 10, 900),
                Spreading(120, kOpeningDrift, 5), InPlaceOrder(kVall20Shot), OnBomb::kClear);

void DrawBoss5TwinDropInner();
void ScheduleBoss5TwinDropInner();
void MoveBoss5TwinDropInner();
void DrawBoss5TwinDropOuter();
void ScheduleBoss5TwinDropOuter();
void MoveBoss5TwinDropOuter();
void DrawBoss5ArcVolley1();
void ScheduleBoss5ArcVolley1();
void MoveBoss5ArcVolley1();
void DrawBoss5ArcVolley2();
void ScheduleBoss5ArcVolley2();
void MoveBoss5ArcVolley2();
void DrawBoss5ArcVolley3();
void ScheduleBoss5ArcVolley3();
void MoveBoss5ArcVolley3();
void DrawBoss5ArcVolley4();
void ScheduleBoss5ArcVolley4();
void MoveBoss5ArcVolley4();
void DrawBoss5ArcVolley5();
void ScheduleBoss5ArcVolley5();
void MoveBoss5ArcVolley5();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss5TwinDropInner(int slot, int first);
void SpawnBoss5TwinDropOuter(int slot, int first);
void SpawnBoss5ArcVolley1(int slot, int first);
void SpawnBoss5ArcVolley2(int slot, int first);
void SpawnBoss5ArcVolley3(int slot, int first);
void SpawnBoss5ArcVolley4(int slot, int first);
void SpawnBoss5ArcVolley5(int slot, int first);
