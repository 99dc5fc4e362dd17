// The stage-3 boss's falling sets: three nested twin drops and seven arc
// volleys, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"

namespace boss3 {

// All ten rows take this one owner, so pointing them at another boss state needs only this line.
inline constexpr ShotOwner kOwner = BossOf(Boss3State);

}  // namespace boss3

// The twin drops share one beat and drop three nested pairs about x + 200; the outer pair parts at
// 20 px/s.
inline constexpr SetDropGroup kBoss3TwinDrop1 =
    SetDrops<2>(Boss3TwinDrop1Pool, PairAt(boss3::kOwner, 200 - 80, 200 + 80, 200), kFivePairBeat, Falling(200),
                kPairLook, SetRules(kWideSetBox, OnBomb::kClear));
// The three pairs nest at half-widths 80, 100 and 120, spanning x 120 to 280, 100 to 300 and 80 to
// 320. Drop 1 passes 200 as PairAt's last argument, while drops 2 and 3 pass 180.
inline constexpr SetDropGroup kBoss3TwinDrop2 =
    SetDrops<2>(Boss3TwinDrop2Pool, PairAt(boss3::kOwner, 200 - 100, 200 + 100, 180), kFivePairBeat, Falling(200),
                kPairLook, SetRules(kWideSetBox, OnBomb::kClear));
// Drop 3 alone replaces Falling(200) with Spreading<2>(200, {-10, 10}, 2), which gives one entry
// per shot of the pair; drops 1 and 2 keep Falling(200).
inline constexpr SetDropGroup kBoss3TwinDrop3 =
    SetDrops<2>(Boss3TwinDrop3Pool, PairAt(boss3::kOwner, 200 - 120, 200 + 120, 180), kFivePairBeat,
                Spreading<2>(200, {-10, 10}, 2), kPairLook, SetRules(kWideSetBox, OnBomb::kClear));
// Arc volleys in mirrored pairs about x + 210, with the single volley 1 at x + 210 itself.
inline constexpr SetDropGroup kBoss3ArcVolley1 =
    SetDrops<5>(Boss3ArcVolley1Pool, VolleyAt(boss3::kOwner, 210, ArcFrom(60)),
                {150, 0, {10, 20, 30, 40, 50, 80, 90, 100, 120, 130}}, SlidingOpen(210, 0), InPlaceOrder(kVall20Shot),
                OnBomb::kClear);
// Offsets from 210 grow by pair: 30 for volleys 2 and 3, 60 for 4 and 5, and 120 for 6 and 7.
// ArcFrom is 30 for the 30 and 120 pairs, and 60 for the 60 pair and for volley 1.
inline constexpr SetDropGroup kBoss3ArcVolley2 =
    SetDrops<5>(Boss3ArcVolley2Pool, VolleyAt(boss3::kOwner, 180, ArcFrom(30)), FivePairRuns(200), SlidingOpen(250, 30),
                InPlaceOrder(kVal20241Strip), OnBomb::kClear);
inline constexpr SetDropGroup kBoss3ArcVolley3 =
    SetDrops<5>(Boss3ArcVolley3Pool, VolleyAt(boss3::kOwner, 240, ArcFrom(30)), FivePairRuns(200),
                SlidingOpen(250, -30), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
inline constexpr SetDropGroup kBoss3ArcVolley4 =
    SetDrops<5>(Boss3ArcVolley4Pool, VolleyAt(boss3::kOwner, 150, ArcFrom(60)), ThreeRuns(200), SlidingOpen(110, 90),
                InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kBoss3ArcVolley5 =
    SetDrops<5>(Boss3ArcVolley5Pool, VolleyAt(boss3::kOwner, 270, ArcFrom(60)), ThreeRuns(200), SlidingOpen(110, -90),
                InPlaceOrder(kVall20Shot), OnBomb::kClear);
// Volleys 6 and 7 share KeysEvery(60, 10, 720). Apart from volley 1, they are the only volleys
// whose SlidingOpen second argument is 0.
inline constexpr SetDropGroup kBoss3ArcVolley6 =
    SetDrops<5>(Boss3ArcVolley6Pool, VolleyAt(boss3::kOwner, 90, ArcFrom(30)), KeysEvery(60, 10, 720),
                SlidingOpen(280, 0), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kBoss3ArcVolley7 =
    SetDrops<5>(Boss3ArcVolley7Pool, VolleyAt(boss3::kOwner, 330, ArcFrom(30)), KeysEvery(60, 10, 720),
                SlidingOpen(280, 0), InPlaceOrder(kVall20Shot), OnBomb::kClear);

void DrawBoss3TwinDrop1();
void ScheduleBoss3TwinDrop1();
void MoveBoss3TwinDrop1();
void DrawBoss3TwinDrop2();
void ScheduleBoss3TwinDrop2();
void MoveBoss3TwinDrop2();
void DrawBoss3TwinDrop3();
void ScheduleBoss3TwinDrop3();
void MoveBoss3TwinDrop3();
void DrawBoss3ArcVolley1();
void ScheduleBoss3ArcVolley1();
void MoveBoss3ArcVolley1();
// Volleys 2 and 3 have no Schedule in this block; theirs is declared below with the Spawn
// functions.
void DrawBoss3ArcVolley2();
void MoveBoss3ArcVolley2();
void DrawBoss3ArcVolley3();
void MoveBoss3ArcVolley3();
void DrawBoss3ArcVolley4();
void ScheduleBoss3ArcVolley4();
void MoveBoss3ArcVolley4();
void DrawBoss3ArcVolley5();
void ScheduleBoss3ArcVolley5();
void MoveBoss3ArcVolley5();
void DrawBoss3ArcVolley6();
void ScheduleBoss3ArcVolley6();
void MoveBoss3ArcVolley6();
void DrawBoss3ArcVolley7();
void ScheduleBoss3ArcVolley7();
void MoveBoss3ArcVolley7();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss3TwinDrop1(int slot, int first);
void SpawnBoss3TwinDrop2(int slot, int first);
void SpawnBoss3TwinDrop3(int slot, int first);
void SpawnBoss3ArcVolley1(int slot, int first);
void SpawnBoss3ArcVolley2(int slot, int first);
// Of the ten groups, only volleys 2 and 3 have their Schedule declared here as well as their
// Spawn.
void ScheduleBoss3ArcVolley2();
void SpawnBoss3ArcVolley3(int slot, int first);
void ScheduleBoss3ArcVolley3();
void SpawnBoss3ArcVolley4(int slot, int first);
void SpawnBoss3ArcVolley5(int slot, int first);
void SpawnBoss3ArcVolley6(int slot, int first);
void SpawnBoss3ArcVolley7(int slot, int first);
