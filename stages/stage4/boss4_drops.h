// The stage-4 boss's arc volleys, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss4_pools.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss4 {

inline constexpr ShotOwner kOwner = BossOf(Boss4State);
inline constexpr float kHighArc[] = {90, 113, 120, 113, 90};
inline constexpr float kLowArc[] = {60, 83, 90, 83, 60};
// Each a drift added once per piece of the volley every frame.
inline constexpr float kArcDrift[] = {-20, -10, 0, 10, 20};
// Piece k of a large volley shows cell k of its picture.
inline constexpr SetLook kLargePieces = InPlaceOrder(Still(ImgVal402, 40, 40), {0, 40, 80, 120, 160});
inline constexpr ShotRules kLargeRules = SetRules({0, 20, 0, 20}, OnBomb::kClear);
inline constexpr ShotRules kSmallRules = SetRules({10, 30, 20, 30}, OnBomb::kClear);
// The small volleys that move as a whole sideways besides their own drift.
constexpr SetMotion SpreadingSideways(float fall, float sideways) {
  SetMotion motion = Spreading(fall, kArcDrift, 5);
  motion.sideways = sideways;
  return motion;
}

}  // namespace boss4

// Set drops: pool (sets of <shots>), arming (owner, x, heights), cycle (key step, sets, wrap), motion
// (fall, sideways drift, additions a frame), look, kills the ship, rules (player box, bomb).
inline constexpr SetDropGroup kBoss4ArcVolley1 =
    SetDrops<5>(Boss4ArcVolley1Pool, VolleyAt(boss4::kOwner, 170, boss4::kHighArc), KeysEvery(10, 10, 140),
                Spreading(155, boss4::kArcDrift, 5), boss4::kLargePieces, true, boss4::kLargeRules);
inline constexpr SetDropGroup kBoss4ArcVolley2 =
    SetDrops<5>(Boss4ArcVolley2Pool, VolleyAt(boss4::kOwner, 110, boss4::kLowArc), KeysEvery(10, 10, 150),
                Spreading(155, boss4::kArcDrift, 5), boss4::kLargePieces, true, boss4::kLargeRules);
inline constexpr SetDropGroup kBoss4ArcVolley3 =
    SetDrops<5>(Boss4ArcVolley3Pool, VolleyAt(boss4::kOwner, 230, boss4::kLowArc), KeysEvery(10, 10, 150),
                Spreading(155, boss4::kArcDrift, 5), boss4::kLargePieces, true, boss4::kLargeRules);
inline constexpr SetDropGroup kBoss4ArcVolley4 =
    SetDrops<5>(Boss4ArcVolley4Pool, VolleyAt(boss4::kOwner, 160, boss4::kLowArc), KeysEvery(10, 10, 150),
                boss4::SpreadingSideways(120, +100), InPlaceOrder(kVal20241Strip), true, boss4::kSmallRules);
inline constexpr SetDropGroup kBoss4ArcVolley5 =
    SetDrops<5>(Boss4ArcVolley5Pool, VolleyAt(boss4::kOwner, 200, boss4::kLowArc), KeysEvery(10, 10, 150),
                boss4::SpreadingSideways(120, -100), InPlaceOrder(kVal20241Strip), true, boss4::kSmallRules);
inline constexpr SetDropGroup kBoss4ArcVolley6 =
    SetDrops<5>(Boss4ArcVolley6Pool, VolleyAt(boss4::kOwner, 130, boss4::kLowArc), KeysEvery(30, 10, 330),
                Spreading(120, boss4::kArcDrift, 5), InPlaceOrder(kVal20241Strip), true, boss4::kSmallRules);
inline constexpr SetDropGroup kBoss4ArcVolley7 =
    SetDrops<5>(Boss4ArcVolley7Pool, VolleyAt(boss4::kOwner, 230, boss4::kLowArc), KeysEvery(30, 10, 330),
                Spreading(120, boss4::kArcDrift, 5), InPlaceOrder(kVal20241Strip), true, boss4::kSmallRules);

void DrawBoss4ArcVolley1();
void SpawnBoss4ArcVolley1(int slot, int first);
void ScheduleBoss4ArcVolley1();
void MoveBoss4ArcVolley1();
void DrawBoss4ArcVolley2();
void SpawnBoss4ArcVolley2(int slot, int first);
void ScheduleBoss4ArcVolley2();
void MoveBoss4ArcVolley2();
void DrawBoss4ArcVolley3();
void SpawnBoss4ArcVolley3(int slot, int first);
void ScheduleBoss4ArcVolley3();
void MoveBoss4ArcVolley3();
void DrawBoss4ArcVolley4();
void SpawnBoss4ArcVolley4(int slot, int first);
void ScheduleBoss4ArcVolley4();
void MoveBoss4ArcVolley4();
void DrawBoss4ArcVolley5();
void SpawnBoss4ArcVolley5(int slot, int first);
void ScheduleBoss4ArcVolley5();
void MoveBoss4ArcVolley5();
void DrawBoss4ArcVolley6();
void SpawnBoss4ArcVolley6(int slot, int first);
void ScheduleBoss4ArcVolley6();
void MoveBoss4ArcVolley6();
void DrawBoss4ArcVolley7();
void SpawnBoss4ArcVolley7(int slot, int first);
void ScheduleBoss4ArcVolley7();
void MoveBoss4ArcVolley7();
