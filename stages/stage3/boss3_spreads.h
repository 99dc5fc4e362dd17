// The stage-3 boss's small spreads, one row each, and their named
// operations: bursts of two to four shots from seven points about x + 212,
// fired while the boss's hit points fall through three bands, and only when
// Difficulty is not 1.
#pragma once

#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"
#include "stages/stage_row.h"

// Spreads 1, 4 and 9 all fire from 212, 200, growing from a pair to a trio to four shots. The
// other six come in pairs mirrored about x 212.
inline constexpr SmallSpreadGroup kBoss3SmallSpread1 =
    SmallSpread(Boss3SmallSpread1Pool, BossOf(Boss3State), kPairSpread, kVal13Shot).FiredFrom(212, 200);
// Spreads 2 and 3 sit 30 either side of 212 at height 110: 212 − 30 = 182 and 212 + 30 = 242.
inline constexpr SmallSpreadGroup kBoss3SmallSpread2 =
    SmallSpread(Boss3SmallSpread2Pool, BossOf(Boss3State), kPairSpread, kVal13Shot).FiredFrom(182, 110);
inline constexpr SmallSpreadGroup kBoss3SmallSpread3 =
    SmallSpread(Boss3SmallSpread3Pool, BossOf(Boss3State), kPairSpread, kVal13Shot).FiredFrom(242, 110);
inline constexpr SmallSpreadGroup kBoss3SmallSpread4 =
    SmallSpread(Boss3SmallSpread4Pool, BossOf(Boss3State), kTrioSpread, kVal13Shot).FiredFrom(212, 200);
// Spreads 5 and 6 sit 50 either side at height 150, and spreads 7 and 8 sit 80 either side back at
// 110, so spreads 2, 3, 7 and 8 share one height.
inline constexpr SmallSpreadGroup kBoss3SmallSpread5 =
    SmallSpread(Boss3SmallSpread5Pool, BossOf(Boss3State), kTrioSpread, kVal13Shot).FiredFrom(162, 150);
inline constexpr SmallSpreadGroup kBoss3SmallSpread6 =
    SmallSpread(Boss3SmallSpread6Pool, BossOf(Boss3State), kTrioSpread, kVal13Shot).FiredFrom(262, 150);
inline constexpr SmallSpreadGroup kBoss3SmallSpread7 =
    SmallSpread(Boss3SmallSpread7Pool, BossOf(Boss3State), kTrioSpread, kVal13Shot).FiredFrom(132, 110);
inline constexpr SmallSpreadGroup kBoss3SmallSpread8 =
    SmallSpread(Boss3SmallSpread8Pool, BossOf(Boss3State), kTrioSpread, kVal13Shot).FiredFrom(292, 110);
inline constexpr SmallSpreadGroup kBoss3SmallSpread9 =
    SmallSpread(Boss3SmallSpread9Pool, BossOf(Boss3State), kFourSpread, kVal13Shot).FiredFrom(212, 200);

// Each function is defined in boss3_spreads.cpp as a one-line forward of its row, and every spread
// declares Draw, Fire and Move in that order.
void DrawBoss3SmallSpread1();
void FireBoss3SmallSpread1();
void MoveBoss3SmallSpread1();
void DrawBoss3SmallSpread2();
void FireBoss3SmallSpread2();
void MoveBoss3SmallSpread2();
void DrawBoss3SmallSpread3();
void FireBoss3SmallSpread3();
void MoveBoss3SmallSpread3();
void DrawBoss3SmallSpread4();
void FireBoss3SmallSpread4();
void MoveBoss3SmallSpread4();
void DrawBoss3SmallSpread5();
void FireBoss3SmallSpread5();
void MoveBoss3SmallSpread5();
void DrawBoss3SmallSpread6();
void FireBoss3SmallSpread6();
void MoveBoss3SmallSpread6();
void DrawBoss3SmallSpread7();
void FireBoss3SmallSpread7();
void MoveBoss3SmallSpread7();
void DrawBoss3SmallSpread8();
void FireBoss3SmallSpread8();
void MoveBoss3SmallSpread8();
void DrawBoss3SmallSpread9();
void FireBoss3SmallSpread9();
void MoveBoss3SmallSpread9();
