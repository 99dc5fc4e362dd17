// The large single ships' shot groups: the quad drops of the hover and whip
// ships and the spread drops of the dive ships and the heavy hover ship, each
// a block laid out under its ship whenever a shot of it is free; the whip
// ships' pairs of long-curling whips, the second drawn turned to its heading;
// the hover ships' spin streams, whose counters ride in the ships' records.
// Each ship's groups in the order the stage reset parks them:
// HoverShip<Side>SpinStream1, 2, QuadDrop1; WhipShip<Side>Whip1, 2, QuadDrop1;
// DiveShip<Side>SpreadDrop1; HeavyHoverShipSpreadDrop1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/spin_streams.h"
#include "enemies/shots/whips.h"
#include "enemies/squadron_shot_pools.h"

namespace single_ships {

// Slot 0 heads the right column, the last slot the left one.
inline constexpr float kQuadX[] = {120, 120, 60, 60};
inline constexpr float kQuadY[] = {90, 120, 120, 90};
inline constexpr float kDiveSpreadX[] = {120, 120, 120, 60, 60, 60};
inline constexpr float kHeavySpreadX[] = {240, 240, 240, 40, 40, 40};
inline constexpr float kSpreadY[] = {60, 105, 120, 120, 105, 60};
// The upper shots open outwards (the heavy hover ship's close inwards), once
// per armed shot of the block every frame.
inline constexpr float kQuadOpening[] = {20, 0, 0, -20};
inline constexpr float kSpreadOpening[] = {28, 14, 0, 0, -14, -28};
inline constexpr float kSpreadClosing[] = {-28, -14, 0, 0, 14, 28};
inline constexpr PlayerBox kDropBox = {10, 30, 20, 30};

// The whips curl twice as long as the ordinary kinds' and turn by 2 pi / 280.
inline constexpr WhipLash kWhipShipLeftLashLeft = {-1, 280, 35, 36, {163, 171, 178, 184, 188, 191, 193}};
inline constexpr WhipLash kWhipShipLeftLashRight = {+1, 280, 35, 36, {163, 171, 178, 184, 188, 191, 193}};
inline constexpr WhipLash kWhipShipRightLashLeft = {-1, 280, 35, 36, {263, 271, 278, 284, 288, 291, 293}};
inline constexpr WhipLash kWhipShipRightLashRight = {+1, 280, 35, 36, {263, 271, 278, 284, 288, 291, 293}};

// A shot every second call from slot 1 on; slot 35's key, 70, is the
// threshold and never comes, and slot 0 has none.
inline constexpr SpinKeys kHoverSpinKeys = {70, 0, 2, 0, 1};
inline constexpr ShotRules kHoverSpinRules = {
    LeavesAnySide(30, RightEdge::kScreen), {0, 30, 10, 30}, OnBomb::kClear, kFrameRandom7};

}  // namespace single_ships

inline constexpr SetDropGroup kHoverShipLeftQuadDrop1 = SetDrops<4>(
    HoverShipLeftQuadDrop1Pool, RowAt(ShipsOf(HoverShipLeftPool), single_ships::kQuadX, single_ships::kQuadY),
    kFiredByOwner, Falling(140), InPlaceOrder(kVal20241Strip), SetRules(single_ships::kDropBox, OnBomb::kClear));
inline constexpr SetDropGroup kHoverShipRightQuadDrop1 = SetDrops<4>(
    HoverShipRightQuadDrop1Pool, RowAt(ShipsOf(HoverShipRightPool), single_ships::kQuadX, single_ships::kQuadY),
    kFiredByOwner, Falling(140), InPlaceOrder(kVal20241Strip), SetRules(single_ships::kDropBox, OnBomb::kClear));
inline constexpr SetDropGroup kWhipShipLeftQuadDrop1 =
    SetDrops<4>(WhipShipLeftQuadDrop1Pool, RowAt(ShipsOf(WhipShipLeftPool), single_ships::kQuadX, single_ships::kQuadY),
                kFiredByOwner, Spreading(150, single_ships::kQuadOpening, kOncePerArmedShot),
                InPlaceOrder(kVal20241Strip), SetRules(single_ships::kDropBox, OnBomb::kClear));
inline constexpr SetDropGroup kWhipShipRightQuadDrop1 = SetDrops<4>(
    WhipShipRightQuadDrop1Pool, RowAt(ShipsOf(WhipShipRightPool), single_ships::kQuadX, single_ships::kQuadY),
    kFiredByOwner, Spreading(140, single_ships::kQuadOpening, kOncePerArmedShot), InPlaceOrder(kVal20241Strip),
    SetRules(single_ships::kDropBox, OnBomb::kClear));
inline constexpr SetDropGroup kDiveShipLeftSpreadDrop1 = SetDrops<6>(
    DiveShipLeftSpreadDrop1Pool, RowAt(ShipsOf(DiveShipLeftPool), single_ships::kDiveSpreadX, single_ships::kSpreadY),
    kFiredByOwner, Spreading(150, single_ships::kSpreadOpening, kOncePerArmedShot), InPlaceOrder(kVal20241Strip),
    SetRules(single_ships::kDropBox, OnBomb::kClear));
inline constexpr SetDropGroup kDiveShipRightSpreadDrop1 = SetDrops<6>(
    DiveShipRightSpreadDrop1Pool, RowAt(ShipsOf(DiveShipRightPool), single_ships::kDiveSpreadX, single_ships::kSpreadY),
    kFiredByOwner, Spreading(150, single_ships::kSpreadOpening, kOncePerArmedShot), InPlaceOrder(kVal20241Strip),
    SetRules(single_ships::kDropBox, OnBomb::kClear));
inline constexpr SetDropGroup kHeavyHoverShipSpreadDrop1 =
    SetDrops<6>(HeavyHoverShipSpreadDrop1Pool,
                RowAt(ShipsOf(HeavyHoverShipPool), single_ships::kHeavySpreadX, single_ships::kSpreadY), kFiredByOwner,
                Spreading(180, single_ships::kSpreadClosing, kOncePerArmedShot), InPlaceOrder(kVal201Strip),
                SetRules(single_ships::kDropBox, OnBomb::kClear));

inline constexpr WhipGroup kWhipShipLeftWhip1 =
    Whips(WhipShipLeftWhip1Pool, WhipShipLeftPool, single_ships::kWhipShipLeftLashLeft, kVal3017aShot,
          WhipDraw::kUpright, FreedShots::kParked)
        .FiredFrom(85, 10)
        .TipShowing(kVall3017Shot);
inline constexpr WhipGroup kWhipShipLeftWhip2 =
    Whips(WhipShipLeftWhip2Pool, WhipShipLeftPool, single_ships::kWhipShipLeftLashRight, kVal3018aShot,
          WhipDraw::kTurned, FreedShots::kParked)
        .FiredFrom(85, 10)
        .TipShowing(kVall3018Shot);
inline constexpr WhipGroup kWhipShipRightWhip1 =
    Whips(WhipShipRightWhip1Pool, WhipShipRightPool, single_ships::kWhipShipRightLashLeft, kVal3017aShot,
          WhipDraw::kUpright, FreedShots::kParked)
        .FiredFrom(85, 10)
        .TipShowing(kVall3017Shot);
inline constexpr WhipGroup kWhipShipRightWhip2 =
    Whips(WhipShipRightWhip2Pool, WhipShipRightPool, single_ships::kWhipShipRightLashRight, kVal3018aShot,
          WhipDraw::kTurned, FreedShots::kParked)
        .FiredFrom(85, 10)
        .TipShowing(kVall3018Shot);

// The spin streams' guns stand 50 px either side of x 85.
inline constexpr SpinStreamGroup kHoverShipLeftSpinStream1 =
    SpinStream(HoverShipLeftSpinStream1Pool, HoverShipLeftPool[0].streamCounter1, ShipsOf(HoverShipLeftPool), 85 - 50,
               100, 110, -1, single_ships::kHoverSpinKeys, kVall3013Shot, single_ships::kHoverSpinRules);
inline constexpr SpinStreamGroup kHoverShipLeftSpinStream2 =
    SpinStream(HoverShipLeftSpinStream2Pool, HoverShipLeftPool[0].streamCounter2, ShipsOf(HoverShipLeftPool), 85 + 50,
               100, 110, +1, single_ships::kHoverSpinKeys, kVall3014Shot, single_ships::kHoverSpinRules);
inline constexpr SpinStreamGroup kHoverShipRightSpinStream1 =
    SpinStream(HoverShipRightSpinStream1Pool, HoverShipRightPool[0].streamCounter1, ShipsOf(HoverShipRightPool),
               85 - 50, 100, 110, -1, single_ships::kHoverSpinKeys, kVall3013Shot, single_ships::kHoverSpinRules);
inline constexpr SpinStreamGroup kHoverShipRightSpinStream2 =
    SpinStream(HoverShipRightSpinStream2Pool, HoverShipRightPool[0].streamCounter2, ShipsOf(HoverShipRightPool),
               85 + 50, 100, 110, +1, single_ships::kHoverSpinKeys, kVall3014Shot, single_ships::kHoverSpinRules);

void FireHoverShipLeftQuadDrop1();
void MoveHoverShipLeftQuadDrop1();
void DrawHoverShipLeftQuadDrop1();
void FireHoverShipRightQuadDrop1();
void MoveHoverShipRightQuadDrop1();
void DrawHoverShipRightQuadDrop1();
void FireWhipShipLeftQuadDrop1();
void MoveWhipShipLeftQuadDrop1();
void DrawWhipShipLeftQuadDrop1();
void FireWhipShipRightQuadDrop1();
void MoveWhipShipRightQuadDrop1();
void DrawWhipShipRightQuadDrop1();
void FireDiveShipLeftSpreadDrop1();
void MoveDiveShipLeftSpreadDrop1();
void DrawDiveShipLeftSpreadDrop1();
void FireDiveShipRightSpreadDrop1();
void MoveDiveShipRightSpreadDrop1();
void DrawDiveShipRightSpreadDrop1();
void FireHeavyHoverShipSpreadDrop1();
void MoveHeavyHoverShipSpreadDrop1();
void DrawHeavyHoverShipSpreadDrop1();
void FireWhipShipLeftWhip1();
void MoveWhipShipLeftWhip1();
void DrawWhipShipLeftWhip1();
void FireWhipShipLeftWhip2();
void MoveWhipShipLeftWhip2();
void DrawWhipShipLeftWhip2();
void FireWhipShipRightWhip1();
void MoveWhipShipRightWhip1();
void DrawWhipShipRightWhip1();
void FireWhipShipRightWhip2();
void MoveWhipShipRightWhip2();
void DrawWhipShipRightWhip2();
void DrawHoverShipLeftSpinStream1();
void ScheduleHoverShipLeftSpinStream1();
void MoveHoverShipLeftSpinStream1();
void DrawHoverShipLeftSpinStream2();
void ScheduleHoverShipLeftSpinStream2();
void MoveHoverShipLeftSpinStream2();
void DrawHoverShipRightSpinStream1();
void ScheduleHoverShipRightSpinStream1();
void MoveHoverShipRightSpinStream1();
void DrawHoverShipRightSpinStream2();
void ScheduleHoverShipRightSpinStream2();
void MoveHoverShipRightSpinStream2();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnHoverShipLeftSpinStream1(int slot, int step);
void SpawnHoverShipLeftSpinStream2(int slot, int step);
void SpawnHoverShipRightSpinStream1(int slot, int step);
void SpawnHoverShipRightSpinStream2(int slot, int step);
