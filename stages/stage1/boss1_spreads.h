// The stage-1 boss's small spreads, one row each, and their named
// operations. Nothing in the game fires them.
#pragma once

#include "enemies/bosses/boss1_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

inline constexpr SmallSpreadGroup kBoss1SmallSpread2 =
    SmallSpread(Boss1SmallSpread2Pool, BossOf(Boss1State), FallsApart(190, {-30, 30}), kVal12Shot).FiredFrom(212, 200);
inline constexpr SmallSpreadGroup kBoss1SmallSpread3 =
    SmallSpread(Boss1SmallSpread3Pool, BossOf(Boss1State), FallsApart(220, {-23, 0, 23}), kVal12Shot)
        .FiredFrom(212, 200);
inline constexpr SmallSpreadGroup kBoss1SmallSpread4 =
    SmallSpread(Boss1SmallSpread4Pool, BossOf(Boss1State), FallsApart(260, {-7, 7, -20, 20}), kVal12Shot)
        .FiredFrom(212, 200);

void DrawBoss1SmallSpread2();
void MoveBoss1SmallSpread2();
void DrawBoss1SmallSpread3();
void MoveBoss1SmallSpread3();
void DrawBoss1SmallSpread4();
void MoveBoss1SmallSpread4();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void FireBoss1SmallSpread2();
void FireBoss1SmallSpread3();
void FireBoss1SmallSpread4();
