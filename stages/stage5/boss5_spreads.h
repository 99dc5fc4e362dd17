// The stage-5 boss's small spreads, one row each, and their named
// operations. Nothing in the game fires them.
#pragma once

#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Every group names Boss5State through BossOf and uses kVal12Shot. The groups differ only in their
// own pool, their spread shape (pair, trio or four) and the two FiredFrom numbers.
inline constexpr SmallSpreadGroup kBoss5SmallSpread2 =
    SmallSpread(Boss5SmallSpread2Pool, BossOf(Boss5State), kPairSpread, kVal12Shot).FiredFrom(222, 200);
inline constexpr SmallSpreadGroup kBoss5SmallSpread3A =
    SmallSpread(Boss5SmallSpread3APool, BossOf(Boss5State), kTrioSpread, kVal12Shot).FiredFrom(222, 200);
// 3B and 3C take first numbers 50 either side of the 222 that groups 2, 3A and 4 use, and both
// take 150 as the second number.
inline constexpr SmallSpreadGroup kBoss5SmallSpread3B =
    SmallSpread(Boss5SmallSpread3BPool, BossOf(Boss5State), kTrioSpread, kVal12Shot).FiredFrom(172, 150);
inline constexpr SmallSpreadGroup kBoss5SmallSpread3C =
    SmallSpread(Boss5SmallSpread3CPool, BossOf(Boss5State), kTrioSpread, kVal12Shot).FiredFrom(272, 150);
// 3D and 3E sit 80 either side of 222 in the same way, both with 110.
inline constexpr SmallSpreadGroup kBoss5SmallSpread3D =
    SmallSpread(Boss5SmallSpread3DPool, BossOf(Boss5State), kTrioSpread, kVal12Shot).FiredFrom(142, 110);
inline constexpr SmallSpreadGroup kBoss5SmallSpread3E =
    SmallSpread(Boss5SmallSpread3EPool, BossOf(Boss5State), kTrioSpread, kVal12Shot).FiredFrom(302, 110);
inline constexpr SmallSpreadGroup kBoss5SmallSpread4 =
    SmallSpread(Boss5SmallSpread4Pool, BossOf(Boss5State), kFourSpread, kVal12Shot).FiredFrom(222, 200);

// A script takes each group's move and draw as a pair, as MoveDraw(move, draw) does, so the group
// is moved before it is drawn.
void DrawBoss5SmallSpread2();
void MoveBoss5SmallSpread2();
void DrawBoss5SmallSpread3A();
void MoveBoss5SmallSpread3A();
void DrawBoss5SmallSpread3B();
void MoveBoss5SmallSpread3B();
void DrawBoss5SmallSpread3C();
void MoveBoss5SmallSpread3C();
void DrawBoss5SmallSpread3D();
void MoveBoss5SmallSpread3D();
void DrawBoss5SmallSpread3E();
void MoveBoss5SmallSpread3E();
void DrawBoss5SmallSpread4();
void MoveBoss5SmallSpread4();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void FireBoss5SmallSpread2();
void FireBoss5SmallSpread3A();
void FireBoss5SmallSpread3B();
void FireBoss5SmallSpread3C();
void FireBoss5SmallSpread3D();
void FireBoss5SmallSpread3E();
void FireBoss5SmallSpread4();
