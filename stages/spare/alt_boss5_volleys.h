// The spare boss AltBoss5's arc volleys, one row each, and their named
// operations: four large volleys side by side, 80 px apart, whose pieces are
// five different pictures, and a small volley 50 px lower in the middle.
#pragma once

#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace alt_boss5 {

inline constexpr ShotOwner kOwner = BossOf(AltBoss5State);
// Piece k of a large volley shows cell k of the picture's second load.
inline constexpr SetLook kLargePieces = CellPerPiece(Still(ImgVal402B, 40, 40));

}  // namespace alt_boss5

inline constexpr SetDropGroup kAltBoss5ArcVolley1 =
    SetDrops<5>(AltBoss5ArcVolley1Pool, VolleyAt(alt_boss5::kOwner, 230, ArcFrom(110)), KeysEvery(20, 10, 230),
                Spreading(130, kOpeningDrift, 5), InPlaceOrder(kVall20Shot), OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss5ArcVolley2 =
    SetDrops<5>(AltBoss5ArcVolley2Pool, VolleyAt(alt_boss5::kOwner, 180, ArcFrom(60)), KeysEvery(60, 10, 660),
                Spreading(120, kOpeningDrift, 5), alt_boss5::kLargePieces, OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss5ArcVolley3 =
    SetDrops<5>(AltBoss5ArcVolley3Pool, VolleyAt(alt_boss5::kOwner, 260, ArcFrom(60)), KeysEvery(60, 10, 660),
                Spreading(120, kOpeningDrift, 5), alt_boss5::kLargePieces, OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss5ArcVolley4 =
    SetDrops<5>(AltBoss5ArcVolley4Pool, VolleyAt(alt_boss5::kOwner, 100, ArcFrom(60)), KeysEvery(60, 10, 660),
                Spreading(120, kOpeningDrift, 5), alt_boss5::kLargePieces, OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss5ArcVolley5 =
    SetDrops<5>(AltBoss5ArcVolley5Pool, VolleyAt(alt_boss5::kOwner, 340, ArcFrom(60)), KeysEvery(60, 10, 660),
                Spreading(120, kOpeningDrift, 5), alt_boss5::kLargePieces, OnBomb::kClear);

void DrawAltBoss5ArcVolley1();
void ScheduleAltBoss5ArcVolley1();
void MoveAltBoss5ArcVolley1();
void DrawAltBoss5ArcVolley2();
void ScheduleAltBoss5ArcVolley2();
void MoveAltBoss5ArcVolley2();
void DrawAltBoss5ArcVolley3();
void ScheduleAltBoss5ArcVolley3();
void MoveAltBoss5ArcVolley3();
void DrawAltBoss5ArcVolley4();
void ScheduleAltBoss5ArcVolley4();
void MoveAltBoss5ArcVolley4();
void DrawAltBoss5ArcVolley5();
void ScheduleAltBoss5ArcVolley5();
void MoveAltBoss5ArcVolley5();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnAltBoss5ArcVolley1(int slot, int first);
void SpawnAltBoss5ArcVolley2(int slot, int first);
void SpawnAltBoss5ArcVolley3(int slot, int first);
void SpawnAltBoss5ArcVolley4(int slot, int first);
void SpawnAltBoss5ArcVolley5(int slot, int first);
