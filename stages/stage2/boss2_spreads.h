// The stage-2 boss's small spreads, one row each, and their named
// operations: 25 animated shots from seven points at the start of every
// attack cycle.
#pragma once

#include "enemies/bosses/boss2_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Small spreads: pool, owner, fire point, picture; the pair, trio and four fall and part as the
// template names them. A slot's drift per frame is its part times the slot count.
inline constexpr SmallSpreadGroup kBoss2SmallSpread1 =
    PairSpread(Boss2SmallSpread1Pool, BossOf(Boss2State), 242, 200, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread2 =
    PairSpread(Boss2SmallSpread2Pool, BossOf(Boss2State), 212, 110, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread3 =
    PairSpread(Boss2SmallSpread3Pool, BossOf(Boss2State), 272, 110, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread4 =
    TrioSpread(Boss2SmallSpread4Pool, BossOf(Boss2State), 242, 200, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread5 =
    TrioSpread(Boss2SmallSpread5Pool, BossOf(Boss2State), 192, 150, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread6 =
    TrioSpread(Boss2SmallSpread6Pool, BossOf(Boss2State), 292, 150, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread7 =
    TrioSpread(Boss2SmallSpread7Pool, BossOf(Boss2State), 162, 110, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread8 =
    TrioSpread(Boss2SmallSpread8Pool, BossOf(Boss2State), 322, 110, kVal1Strip);
inline constexpr SmallSpreadGroup kBoss2SmallSpread9 =
    FourSpread(Boss2SmallSpread9Pool, BossOf(Boss2State), 242, 200, kVal1Strip);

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
