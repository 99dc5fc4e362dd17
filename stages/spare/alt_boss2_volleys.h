// The spare boss AltBoss2's arc volleys, one row each, and their named
// operations: mirrored pairs about x + 210 that slide outwards while they
// open, and a slower-opening volley in the middle.
#pragma once

#include "enemies/bosses/alt_boss2_pools.h"
#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"

namespace alt_boss2 {

inline constexpr ShotOwner kOwner = BossOf(AltBoss2State);
inline constexpr float kLowArc[] = {170, 193, 200, 193, 170};
inline constexpr float kMiddleArc[] = {90, 113, 120, 113, 90};
inline constexpr float kHighArc[] = {50, 73, 80, 73, 50};
// Each a drift added five times a frame.
inline constexpr float kSlowOpening[] = {-16, -8, 0, 8, 16};
inline constexpr float kOpening[] = {-20, -10, 0, 10, 20};
// Three volleys ten calls apart, then a pause, three more, a pause and four.
inline constexpr SetCycle kInnerBeat = {170, 0, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}};
// Opening at the common rate while the whole volley slides sideways.
constexpr SetMotion SlidingOpen(float fall, float sideways) {
  SetMotion motion = Spreading(fall, kOpening, 5);
  motion.sideways = sideways;
  return motion;
}
inline constexpr PlayerBox kSmallBox = {10, 30, 20, 30};
inline constexpr ShotRules kVolleyRules = SetRules(kSmallBox, OnBomb::kClear);

}  // namespace alt_boss2

// Arc volleys: pool (sets of <shots>), arming (owner, x, heights), cycle (key step, sets, wrap), motion
// (fall, drift per addition, additions a frame, sideways slide), look, kills the ship, rules.
inline constexpr SetDropGroup kAltBoss2ArcVolley1 =
    SetDrops<5>(AltBoss2ArcVolley1Pool, VolleyAt(alt_boss2::kOwner, 210, alt_boss2::kLowArc), KeysEvery(30, 10, 340),
                Spreading(176, alt_boss2::kSlowOpening, 5), InPlaceOrder(kVall20Shot), true, alt_boss2::kVolleyRules);
inline constexpr SetDropGroup kAltBoss2ArcVolley2 =
    SetDrops<5>(AltBoss2ArcVolley2Pool, VolleyAt(alt_boss2::kOwner, 150, alt_boss2::kMiddleArc), alt_boss2::kInnerBeat,
                alt_boss2::SlidingOpen(100, 90), InPlaceOrder(kVall20Shot), true, alt_boss2::kVolleyRules);
inline constexpr SetDropGroup kAltBoss2ArcVolley3 =
    SetDrops<5>(AltBoss2ArcVolley3Pool, VolleyAt(alt_boss2::kOwner, 270, alt_boss2::kMiddleArc), alt_boss2::kInnerBeat,
                alt_boss2::SlidingOpen(100, -90), InPlaceOrder(kVall20Shot), true, alt_boss2::kVolleyRules);
inline constexpr SetDropGroup kAltBoss2ArcVolley4 =
    SetDrops<5>(AltBoss2ArcVolley4Pool, VolleyAt(alt_boss2::kOwner, 90, alt_boss2::kHighArc), KeysEvery(30, 10, 370),
                alt_boss2::SlidingOpen(180, 45), InPlaceOrder(kVall20Shot), true, alt_boss2::kVolleyRules);
inline constexpr SetDropGroup kAltBoss2ArcVolley5 =
    SetDrops<5>(AltBoss2ArcVolley5Pool, VolleyAt(alt_boss2::kOwner, 330, alt_boss2::kHighArc), KeysEvery(30, 10, 370),
                alt_boss2::SlidingOpen(180, -45), InPlaceOrder(kVall20Shot), true, alt_boss2::kVolleyRules);

void DrawAltBoss2ArcVolley1();
void SpawnAltBoss2ArcVolley1(int slot, int first);
void ScheduleAltBoss2ArcVolley1();
void MoveAltBoss2ArcVolley1();
void DrawAltBoss2ArcVolley2();
void SpawnAltBoss2ArcVolley2(int slot, int first);
void ScheduleAltBoss2ArcVolley2();
void MoveAltBoss2ArcVolley2();
void DrawAltBoss2ArcVolley3();
void SpawnAltBoss2ArcVolley3(int slot, int first);
void ScheduleAltBoss2ArcVolley3();
void MoveAltBoss2ArcVolley3();
void DrawAltBoss2ArcVolley4();
void SpawnAltBoss2ArcVolley4(int slot, int first);
void ScheduleAltBoss2ArcVolley4();
void MoveAltBoss2ArcVolley4();
void DrawAltBoss2ArcVolley5();
void SpawnAltBoss2ArcVolley5(int slot, int first);
void ScheduleAltBoss2ArcVolley5();
void MoveAltBoss2ArcVolley5();
