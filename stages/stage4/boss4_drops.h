// The stage-4 boss's arc volleys, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss4 {

// One owner shared by all seven volleys ties each of them to Boss4State; VolleyAt pairs it with
// the row's own first number, from 110 to 230 here.
inline constexpr ShotOwner kOwner = BossOf(Boss4State);
// Piece k of a large volley shows cell k of its picture.
inline constexpr SetLook kLargePieces = CellPerPiece(Still(ImgVal402, 40, 40));

}  // namespace boss4

// Every row builds five pieces with SetDrops<5> and clears on a bomb. Volley 1 is the only one
// that arcs from 90 and ends its key run at 140; the others arc from 60.
inline constexpr SetDropGroup kBoss4ArcVolley1 =
    SetDrops<5>(Boss4ArcVolley1Pool, VolleyAt(boss4::kOwner, 170, ArcFrom(90)), KeysEvery(10, 10, 140),
                Spreading(155, kOpeningDrift, 5), boss4::kLargePieces, OnBomb::kClear);
// Volleys 2 and 3 match in every field except the VolleyAt number, 110 against 230, and the boss
// phase always schedules them together.
inline constexpr SetDropGroup kBoss4ArcVolley2 =
    SetDrops<5>(Boss4ArcVolley2Pool, VolleyAt(boss4::kOwner, 110, ArcFrom(60)), KeysEvery(10, 10, 150),
                Spreading(155, kOpeningDrift, 5), boss4::kLargePieces, OnBomb::kClear);
inline constexpr SetDropGroup kBoss4ArcVolley3 =
    SetDrops<5>(Boss4ArcVolley3Pool, VolleyAt(boss4::kOwner, 230, ArcFrom(60)), KeysEvery(10, 10, 150),
                Spreading(155, kOpeningDrift, 5), boss4::kLargePieces, OnBomb::kClear);
// Volleys 4 and 5 differ only in the sign of SlidingOpen's second value, +100 against -100. They
// draw the strip picture in place order rather than one cell per piece.
inline constexpr SetDropGroup kBoss4ArcVolley4 =
    SetDrops<5>(Boss4ArcVolley4Pool, VolleyAt(boss4::kOwner, 160, ArcFrom(60)), KeysEvery(10, 10, 150),
                SlidingOpen(120, +100), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
inline constexpr SetDropGroup kBoss4ArcVolley5 =
    SetDrops<5>(Boss4ArcVolley5Pool, VolleyAt(boss4::kOwner, 200, ArcFrom(60)), KeysEvery(10, 10, 150),
                SlidingOpen(120, -100), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
// Volleys 6 and 7 space their keys 30 apart instead of 10, run them out to 330, and spread from
// 120 rather than 155.
inline constexpr SetDropGroup kBoss4ArcVolley6 =
    SetDrops<5>(Boss4ArcVolley6Pool, VolleyAt(boss4::kOwner, 130, ArcFrom(60)), KeysEvery(30, 10, 330),
                Spreading(120, kOpeningDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
inline constexpr SetDropGroup kBoss4ArcVolley7 =
    SetDrops<5>(Boss4ArcVolley7Pool, VolleyAt(boss4::kOwner, 230, ArcFrom(60)), KeysEvery(30, 10, 330),
                Spreading(120, kOpeningDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);

// Draw, Schedule and Move are the forms that the boss phase's tables name.
void DrawBoss4ArcVolley1();
void ScheduleBoss4ArcVolley1();
void MoveBoss4ArcVolley1();
void DrawBoss4ArcVolley2();
void ScheduleBoss4ArcVolley2();
void MoveBoss4ArcVolley2();
void DrawBoss4ArcVolley3();
void ScheduleBoss4ArcVolley3();
void MoveBoss4ArcVolley3();
void DrawBoss4ArcVolley4();
void ScheduleBoss4ArcVolley4();
void MoveBoss4ArcVolley4();
void DrawBoss4ArcVolley5();
void ScheduleBoss4ArcVolley5();
void MoveBoss4ArcVolley5();
void DrawBoss4ArcVolley6();
void ScheduleBoss4ArcVolley6();
void MoveBoss4ArcVolley6();
void DrawBoss4ArcVolley7();
void ScheduleBoss4ArcVolley7();
void MoveBoss4ArcVolley7();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss4ArcVolley1(int slot, int first);
void SpawnBoss4ArcVolley2(int slot, int first);
void SpawnBoss4ArcVolley3(int slot, int first);
void SpawnBoss4ArcVolley4(int slot, int first);
void SpawnBoss4ArcVolley5(int slot, int first);
void SpawnBoss4ArcVolley6(int slot, int first);
void SpawnBoss4ArcVolley7(int slot, int first);
