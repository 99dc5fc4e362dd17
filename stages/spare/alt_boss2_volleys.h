// The spare boss AltBoss2's arc volleys, one row each, and their named
// operations: mirrored pairs about x + 210 that slide outwards while they
// open, and a slower-opening volley in the middle.
#pragma once

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"

namespace alt_boss2 {

inline constexpr ShotOwner kOwner = BossOf(AltBoss2State);
// Each a drift added five times a frame.
inline constexpr float kSlowOpening[] = {-16, -8, 0, 8, 16};

}  // namespace alt_boss2

inline constexpr SetDropGroup kAltBoss2ArcVolley1 =
    SetDrops<5>(AltBoss2ArcVolley1Pool, VolleyAt(alt_boss2::kOwner, 210, ArcFrom(170)), KeysEvery(30, 10, 340),
                Spreading(176, alt_boss2::kSlowOpening, 5), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss2ArcVolley2 =
    SetDrops<5>(AltBoss2ArcVolley2Pool, VolleyAt(alt_boss2::kOwner, 150, ArcFrom(90)), ThreeRuns(170),
                SlidingOpen(100, 90), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss2ArcVolley3 =
    SetDrops<5>(AltBoss2ArcVolley3Pool, VolleyAt(alt_boss2::kOwner, 270, ArcFrom(90)), ThreeRuns(170),
                SlidingOpen(100, -90), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss2ArcVolley4 =
    SetDrops<5>(AltBoss2ArcVolley4Pool, VolleyAt(alt_boss2::kOwner, 90, ArcFrom(50)), KeysEvery(30, 10, 370),
                SlidingOpen(180, 45), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss2ArcVolley5 =
    SetDrops<5>(AltBoss2ArcVolley5Pool, VolleyAt(alt_boss2::kOwner, 330, ArcFrom(50)), KeysEvery(30, 10, 370),
                SlidingOpen(180, -45), InPlaceOrder(kVall20Shot), OnBomb::kClear);

void DrawAltBoss2ArcVolley1();
void ScheduleAltBoss2ArcVolley1();
void MoveAltBoss2ArcVolley1();
void DrawAltBoss2ArcVolley2();
void ScheduleAltBoss2ArcVolley2();
void MoveAltBoss2ArcVolley2();
void DrawAltBoss2ArcVolley3();
void ScheduleAltBoss2ArcVolley3();
void MoveAltBoss2ArcVolley3();
void DrawAltBoss2ArcVolley4();
void ScheduleAltBoss2ArcVolley4();
void MoveAltBoss2ArcVolley4();
void DrawAltBoss2ArcVolley5();
void ScheduleAltBoss2ArcVolley5();
void MoveAltBoss2ArcVolley5();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnAltBoss2ArcVolley1(int slot, int first);
void SpawnAltBoss2ArcVolley2(int slot, int first);
void SpawnAltBoss2ArcVolley3(int slot, int first);
void SpawnAltBoss2ArcVolley4(int slot, int first);
void SpawnAltBoss2ArcVolley5(int slot, int first);
