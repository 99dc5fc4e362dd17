// The stage-2 boss's small spreads, one row each, and their named
// operations: 25 animated shots from seven points at the start of every
// attack cycle.
#pragma once

#include "enemies/bosses/boss2_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Spreads 1, 4 and 9 share the point (242, 200) and differ only in spread kind: kPairSpread,
// kTrioSpread and kFourSpread.
inline constexpr SmallSpreadGroup kBoss2SmallSpread1 =
    SmallSpread(Boss2SmallSpread1Pool, BossOf(Boss2State), kPairSpread, kVal1Strip).FiredFrom(242, 200);
// Spreads 2 and 3 sit 30 either side of 242, at 110.
inline constexpr SmallSpreadGroup kBoss2SmallSpread2 =
    SmallSpread(Boss2SmallSpread2Pool, BossOf(Boss2State), kPairSpread, kVal1Strip).FiredFrom(212, 110);
inline constexpr SmallSpreadGroup kBoss2SmallSpread3 =
    SmallSpread(Boss2SmallSpread3Pool, BossOf(Boss2State), kPairSpread, kVal1Strip).FiredFrom(272, 110);
// Spreads 4 to 8 all use kTrioSpread.
inline constexpr SmallSpreadGroup kBoss2SmallSpread4 =
    SmallSpread(Boss2SmallSpread4Pool, BossOf(Boss2State), kTrioSpread, kVal1Strip).FiredFrom(242, 200);
// Spreads 5 and 6 sit 50 either side of 242, at 150.
inline constexpr SmallSpreadGroup kBoss2SmallSpread5 =
    SmallSpread(Boss2SmallSpread5Pool, BossOf(Boss2State), kTrioSpread, kVal1Strip).FiredFrom(192, 150);
inline constexpr SmallSpreadGroup kBoss2SmallSpread6 =
    SmallSpread(Boss2SmallSpread6Pool, BossOf(Boss2State), kTrioSpread, kVal1Strip).FiredFrom(292, 150);
inline constexpr SmallSpreadGroup kBoss2SmallSpread7 =
    SmallSpread(Boss2SmallSpread7Pool, BossOf(Boss2State), kTrioSpread, kVal1Strip).FiredFrom(162, 110);
// Spreads 7 and 8 sit 80 either side of 242, at 110. With (242, 200) and the points of 2, 3, 5 and
// 6, that makes seven distinct firing points.
inline constexpr SmallSpreadGroup kBoss2SmallSpread8 =
    SmallSpread(Boss2SmallSpread8Pool, BossOf(Boss2State), kTrioSpread, kVal1Strip).FiredFrom(322, 110);
inline constexpr SmallSpreadGroup kBoss2SmallSpread9 =
    SmallSpread(Boss2SmallSpread9Pool, BossOf(Boss2State), kFourSpread, kVal1Strip).FiredFrom(242, 200);

// These are defined in boss2_spreads.cpp. The boss phase fires all nine from one list in its 0 to
// 30 window.
void DrawBoss2SmallSpread1();
void FireBoss2SmallSpread1();
void MoveBoss2SmallSpread1();
void DrawBoss2SmallSpread2();
void FireBoss2SmallSpread2();
void MoveBoss2SmallSpread2();
void DrawBoss2SmallSpread3();
void FireBoss2SmallSpread3();
void MoveBoss2SmallSpread3();
void DrawBoss2SmallSpread4();
void FireBoss2SmallSpread4();
void MoveBoss2SmallSpread4();
void DrawBoss2SmallSpread5();
void FireBoss2SmallSpread5();
void MoveBoss2SmallSpread5();
void DrawBoss2SmallSpread6();
void FireBoss2SmallSpread6();
void MoveBoss2SmallSpread6();
void DrawBoss2SmallSpread7();
void FireBoss2SmallSpread7();
void MoveBoss2SmallSpread7();
void DrawBoss2SmallSpread8();
void FireBoss2SmallSpread8();
void MoveBoss2SmallSpread8();
void DrawBoss2SmallSpread9();
void FireBoss2SmallSpread9();
void MoveBoss2SmallSpread9();
