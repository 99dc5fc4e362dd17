// The spare boss AltBoss4's falling sets, one row each, and their named
// operations: two twin drops, a small arc volley, four large volleys whose
// pieces are five different pictures, and two wide volleys, the left one
// opening twice as fast as the right.
#pragma once

#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace alt_boss4 {

// The owner named by every row in this header, through PairAt, VolleyAt or RowAt.
inline constexpr ShotOwner kOwner = BossOf(AltBoss4State);
// Five x positions 22 apart, one per piece of a five-piece row. The right list is the left one
// moved 200 across.
inline constexpr float kWideLeftAt[] = {76, 98, 120, 142, 164};
inline constexpr float kWideRightAt[] = {276, 298, 320, 342, 364};
// Each a drift added five times a frame.
inline constexpr float kWideOpeningFast[] = {-40, 0, 0, 0, 40};
// Half the fast drift: only the two outer pieces move, at 20 each way instead of 40, and the
// middle three stay at 0.
inline constexpr float kWideOpening[] = {-20, 0, 0, 0, 20};
// Piece k of a large volley shows cell k.
inline constexpr SetLook kLargePieces = CellPerPiece(Still(ImgVal401, 40, 40));
// Used only by the two twin drops. Every other row here gives OnBomb::kClear directly.
inline constexpr ShotRules kTwinRules = SetRules(kWideSetBox, OnBomb::kClear);

}  // namespace alt_boss4

// Two pieces at 210 - 100 and 210 + 100, that is x 110 and 310, mirrored about 210, with 200 as
// PairAt's third number.
inline constexpr SetDropGroup kAltBoss4TwinDropInner =
    SetDrops<2>(AltBoss4TwinDropInnerPool, PairAt(alt_boss4::kOwner, 210 - 100, 210 + 100, 200), kFivePairBeat,
                Falling(200), kPairLook, alt_boss4::kTwinRules);
// Same as the inner pair, but at 70 and 350, 140 either side of 210, with 180 in place of 200.
inline constexpr SetDropGroup kAltBoss4TwinDropOuter =
    SetDrops<2>(AltBoss4TwinDropOuterPool, PairAt(alt_boss4::kOwner, 210 - 140, 210 + 140, 180), kFivePairBeat,
                Falling(200), kPairLook, alt_boss4::kTwinRules);
// The one small arc volley. It takes KeysEvery(30, 10, 330) where the large volleys take (80, 10,
// 860), and draws its pieces in place from the strip.
inline constexpr SetDropGroup kAltBoss4ArcVolley1 =
    SetDrops<5>(AltBoss4ArcVolley1Pool, VolleyAt(alt_boss4::kOwner, 220, ArcFrom(110)), KeysEvery(30, 10, 330),
                Spreading(130, kOpeningDrift, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);
// Volleys 2 to 5 share every argument but x. The values 170 and 250 sit 40 either side of 210, and
// 90 and 330 sit 120 either side.
inline constexpr SetDropGroup kAltBoss4ArcVolley2 =
    SetDrops<5>(AltBoss4ArcVolley2Pool, VolleyAt(alt_boss4::kOwner, 170, ArcFrom(60)), KeysEvery(80, 10, 860),
                Spreading(120, kOpeningDrift, 5), alt_boss4::kLargePieces, OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss4ArcVolley3 =
    SetDrops<5>(AltBoss4ArcVolley3Pool, VolleyAt(alt_boss4::kOwner, 250, ArcFrom(60)), KeysEvery(80, 10, 860),
                Spreading(120, kOpeningDrift, 5), alt_boss4::kLargePieces, OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss4ArcVolley4 =
    SetDrops<5>(AltBoss4ArcVolley4Pool, VolleyAt(alt_boss4::kOwner, 90, ArcFrom(60)), KeysEvery(80, 10, 860),
                Spreading(120, kOpeningDrift, 5), alt_boss4::kLargePieces, OnBomb::kClear);
inline constexpr SetDropGroup kAltBoss4ArcVolley5 =
    SetDrops<5>(AltBoss4ArcVolley5Pool, VolleyAt(alt_boss4::kOwner, 330, ArcFrom(60)), KeysEvery(80, 10, 860),
                Spreading(120, kOpeningDrift, 5), alt_boss4::kLargePieces, OnBomb::kClear);
// The wide volleys use RowAt instead of VolleyAt. Their x values come from the five-entry lists
// and their heights from ArcFrom(50), so the pieces keep an arc's heights but stand 22 apart.
inline constexpr SetDropGroup kAltBoss4WideArcVolleyLeft =
    SetDrops<5>(AltBoss4WideArcVolleyLeftPool, RowAt(alt_boss4::kOwner, alt_boss4::kWideLeftAt, ArcFrom(50).heights),
                KeysEvery(10, 10, 150), Spreading(180, alt_boss4::kWideOpeningFast, 5), InPlaceOrder(kVal20241Strip),
                OnBomb::kClear);
// Matches the left volley except for its x list, 200 further right, and its slower ±20 opening.
inline constexpr SetDropGroup kAltBoss4WideArcVolleyRight = SetDrops<5>(
    AltBoss4WideArcVolleyRightPool, RowAt(alt_boss4::kOwner, alt_boss4::kWideRightAt, ArcFrom(50).heights),
    KeysEvery(10, 10, 150), Spreading(180, alt_boss4::kWideOpening, 5), InPlaceOrder(kVal20241Strip), OnBomb::kClear);

// Three operations per row, in the same order as the rows above; each row's Spawn is declared
// further down.
void DrawAltBoss4TwinDropInner();
void ScheduleAltBoss4TwinDropInner();
void MoveAltBoss4TwinDropInner();
void DrawAltBoss4TwinDropOuter();
void ScheduleAltBoss4TwinDropOuter();
void MoveAltBoss4TwinDropOuter();
void DrawAltBoss4ArcVolley1();
void ScheduleAltBoss4ArcVolley1();
void MoveAltBoss4ArcVolley1();
void DrawAltBoss4ArcVolley2();
void ScheduleAltBoss4ArcVolley2();
void MoveAltBoss4ArcVolley2();
void DrawAltBoss4ArcVolley3();
void ScheduleAltBoss4ArcVolley3();
void MoveAltBoss4ArcVolley3();
void DrawAltBoss4ArcVolley4();
void ScheduleAltBoss4ArcVolley4();
void MoveAltBoss4ArcVolley4();
void DrawAltBoss4ArcVolley5();
void ScheduleAltBoss4ArcVolley5();
void MoveAltBoss4ArcVolley5();
void DrawAltBoss4WideArcVolleyLeft();
void ScheduleAltBoss4WideArcVolleyLeft();
void MoveAltBoss4WideArcVolleyLeft();
void DrawAltBoss4WideArcVolleyRight();
void ScheduleAltBoss4WideArcVolleyRight();
void MoveAltBoss4WideArcVolleyRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnAltBoss4TwinDropInner(int slot, int first);
void SpawnAltBoss4TwinDropOuter(int slot, int first);
void SpawnAltBoss4ArcVolley1(int slot, int first);
void SpawnAltBoss4ArcVolley2(int slot, int first);
void SpawnAltBoss4ArcVolley3(int slot, int first);
void SpawnAltBoss4ArcVolley4(int slot, int first);
void SpawnAltBoss4ArcVolley5(int slot, int first);
void SpawnAltBoss4WideArcVolleyLeft(int slot, int first);
void SpawnAltBoss4WideArcVolleyRight(int slot, int first);
