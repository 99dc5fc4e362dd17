// The spare boss AltBoss5's small spreads, one row each, and their named
// operations: the stage-2 boss's nine families, 10 px further left.
#pragma once

#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Groups 1, 4 and 9 share (232, 200) and differ only in shape: pair, trio and four.
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread1 =
    SmallSpread(AltBoss5SmallSpread1Pool, BossOf(AltBoss5State), kPairSpread, kVal1Strip).FiredFrom(232, 200);
// Groups 2 and 3 sit 30 either side of 232, at 202 and 262, so they share the centre of the other
// side-by-side groups. Against AltBoss4, every first value here is 10 higher, except for groups 2
// and 3, which are 20 higher.
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread2 =
    SmallSpread(AltBoss5SmallSpread2Pool, BossOf(AltBoss5State), kPairSpread, kVal1Strip).FiredFrom(202, 110);
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread3 =
    SmallSpread(AltBoss5SmallSpread3Pool, BossOf(AltBoss5State), kPairSpread, kVal1Strip).FiredFrom(262, 110);
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread4 =
    SmallSpread(AltBoss5SmallSpread4Pool, BossOf(AltBoss5State), kTrioSpread, kVal1Strip).FiredFrom(232, 200);
// Groups 5 and 6 sit 50 either side of 232 at 150; groups 7 and 8 sit 80 either side, at 152 and
// 312, at 110.
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread5 =
    SmallSpread(AltBoss5SmallSpread5Pool, BossOf(AltBoss5State), kTrioSpread, kVal1Strip).FiredFrom(182, 150);
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread6 =
    SmallSpread(AltBoss5SmallSpread6Pool, BossOf(AltBoss5State), kTrioSpread, kVal1Strip).FiredFrom(282, 150);
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread7 =
    SmallSpread(AltBoss5SmallSpread7Pool, BossOf(AltBoss5State), kTrioSpread, kVal1Strip).FiredFrom(152, 110);
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread8 =
    SmallSpread(AltBoss5SmallSpread8Pool, BossOf(AltBoss5State), kTrioSpread, kVal1Strip).FiredFrom(312, 110);
inline constexpr SmallSpreadGroup kAltBoss5SmallSpread9 =
    SmallSpread(AltBoss5SmallSpread9Pool, BossOf(AltBoss5State), kFourSpread, kVal1Strip).FiredFrom(232, 200);

// All three operations are declared per group in draw, fire, move order, matching the definitions
// in alt_boss5_spreads.cpp.
void DrawAltBoss5SmallSpread1();
void FireAltBoss5SmallSpread1();
void MoveAltBoss5SmallSpread1();
void DrawAltBoss5SmallSpread2();
void FireAltBoss5SmallSpread2();
void MoveAltBoss5SmallSpread2();
void DrawAltBoss5SmallSpread3();
void FireAltBoss5SmallSpread3();
void MoveAltBoss5SmallSpread3();
void DrawAltBoss5SmallSpread4();
void FireAltBoss5SmallSpread4();
void MoveAltBoss5SmallSpread4();
void DrawAltBoss5SmallSpread5();
void FireAltBoss5SmallSpread5();
void MoveAltBoss5SmallSpread5();
void DrawAltBoss5SmallSpread6();
void FireAltBoss5SmallSpread6();
void MoveAltBoss5SmallSpread6();
void DrawAltBoss5SmallSpread7();
void FireAltBoss5SmallSpread7();
void MoveAltBoss5SmallSpread7();
void DrawAltBoss5SmallSpread8();
void FireAltBoss5SmallSpread8();
void MoveAltBoss5SmallSpread8();
void DrawAltBoss5SmallSpread9();
void FireAltBoss5SmallSpread9();
void MoveAltBoss5SmallSpread9();
