// The stage-4 boss's small spreads, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Small spreads: pool, owner, fire point, picture; the pair, trio and four fall and part as the
// template names them. A slot's drift per frame is its part times the slot count. Seven fire points about the boss's x
// + 182.
inline constexpr SmallSpreadGroup kBoss4SmallSpread1 =
    PairSpread(Boss4SmallSpread1Pool, BossOf(Boss4State), 182, 200, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread2 =
    PairSpread(Boss4SmallSpread2Pool, BossOf(Boss4State), 152, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread3 =
    PairSpread(Boss4SmallSpread3Pool, BossOf(Boss4State), 212, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread4 =
    TrioSpread(Boss4SmallSpread4Pool, BossOf(Boss4State), 182, 200, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread5 =
    TrioSpread(Boss4SmallSpread5Pool, BossOf(Boss4State), 132, 150, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread6 =
    TrioSpread(Boss4SmallSpread6Pool, BossOf(Boss4State), 232, 150, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread7 =
    TrioSpread(Boss4SmallSpread7Pool, BossOf(Boss4State), 102, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread8 =
    TrioSpread(Boss4SmallSpread8Pool, BossOf(Boss4State), 262, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread9 =
    FourSpread(Boss4SmallSpread9Pool, BossOf(Boss4State), 182, 200, kVal13Shot);

void DrawBoss4SmallSpread1();
void FireBoss4SmallSpread1();
void MoveBoss4SmallSpread1();
void DrawBoss4SmallSpread2();
void FireBoss4SmallSpread2();
void MoveBoss4SmallSpread2();
void DrawBoss4SmallSpread3();
void FireBoss4SmallSpread3();
void MoveBoss4SmallSpread3();
void DrawBoss4SmallSpread4();
void FireBoss4SmallSpread4();
void MoveBoss4SmallSpread4();
void DrawBoss4SmallSpread5();
void FireBoss4SmallSpread5();
void MoveBoss4SmallSpread5();
void DrawBoss4SmallSpread6();
void FireBoss4SmallSpread6();
void MoveBoss4SmallSpread6();
void DrawBoss4SmallSpread7();
void FireBoss4SmallSpread7();
void MoveBoss4SmallSpread7();
void DrawBoss4SmallSpread8();
void FireBoss4SmallSpread8();
void MoveBoss4SmallSpread8();
void DrawBoss4SmallSpread9();
void FireBoss4SmallSpread9();
void MoveBoss4SmallSpread9();
