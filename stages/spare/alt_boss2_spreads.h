// The spare boss AltBoss2's small spreads, one row each, and their named
// operations: faster and wider than the played bosses', in still shots.
#pragma once

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Each offset list is as long as the name's number: two shots at -20 and +20 here, three in each 3
// row, four in spread 4. This row and 3A both use FiredFrom(212, 200).
inline constexpr SmallSpreadGroup kAltBoss2SmallSpread2 =
    SmallSpread(AltBoss2SmallSpread2Pool, BossOf(AltBoss2State), FallsApart(140, {-20, 20}), kVal12Shot)
        .FiredFrom(212, 200);
// 3A opens wider than 3B and 3C, ±33 against ±23, with the same first argument of 220.
inline constexpr SmallSpreadGroup kAltBoss2SmallSpread3A =
    SmallSpread(AltBoss2SmallSpread3APool, BossOf(AltBoss2State), FallsApart(220, {-33, 0, 33}), kVal12Shot)
        .FiredFrom(212, 200);
// 3B and 3C differ only in FiredFrom's first number, 182 against 282, which puts them 100 apart.
// Both have 150 second.
inline constexpr SmallSpreadGroup kAltBoss2SmallSpread3B =
    SmallSpread(AltBoss2SmallSpread3BPool, BossOf(AltBoss2State), FallsApart(220, {-23, 0, 23}), kVal12Shot)
        .FiredFrom(182, 150);
inline constexpr SmallSpreadGroup kAltBoss2SmallSpread3C =
    SmallSpread(AltBoss2SmallSpread3CPool, BossOf(AltBoss2State), FallsApart(220, {-23, 0, 23}), kVal12Shot)
        .FiredFrom(282, 150);
// Four offsets: the inner pair, ±17, is listed before the outer pair, ±30.
inline constexpr SmallSpreadGroup kAltBoss2SmallSpread4 =
    SmallSpread(AltBoss2SmallSpread4Pool, BossOf(AltBoss2State), FallsApart(210, {-17, 17, -30, 30}), kVal12Shot)
        .FiredFrom(232, 200);

void DrawAltBoss2SmallSpread2();
void FireAltBoss2SmallSpread2();
void MoveAltBoss2SmallSpread2();
void DrawAltBoss2SmallSpread3A();
void FireAltBoss2SmallSpread3A();
void MoveAltBoss2SmallSpread3A();
void DrawAltBoss2SmallSpread3B();
void FireAltBoss2SmallSpread3B();
void MoveAltBoss2SmallSpread3B();
void DrawAltBoss2SmallSpread3C();
void FireAltBoss2SmallSpread3C();
void MoveAltBoss2SmallSpread3C();
void DrawAltBoss2SmallSpread4();
void FireAltBoss2SmallSpread4();
void MoveAltBoss2SmallSpread4();
