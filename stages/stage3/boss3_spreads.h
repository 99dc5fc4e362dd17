// The stage-3 boss's small spreads, one row each, and their named
// operations: bursts of two to four shots from seven points about x + 212,
// fired while the boss's hit points fall through three bands, and only when
// Difficulty is not 1.
#pragma once

#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"
#include "stages/stage_row.h"

// Small spreads: pool, owner, fire point, picture; the pair, trio and four fall and part as the
// template names them. A slot's drift per frame is its part times the slot count.
inline constexpr SmallSpreadGroup kBoss3SmallSpread1 =
    PairSpread(Boss3SmallSpread1Pool, BossOf(Boss3State), 212, 200, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread2 =
    PairSpread(Boss3SmallSpread2Pool, BossOf(Boss3State), 182, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread3 =
    PairSpread(Boss3SmallSpread3Pool, BossOf(Boss3State), 242, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread4 =
    TrioSpread(Boss3SmallSpread4Pool, BossOf(Boss3State), 212, 200, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread5 =
    TrioSpread(Boss3SmallSpread5Pool, BossOf(Boss3State), 162, 150, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread6 =
    TrioSpread(Boss3SmallSpread6Pool, BossOf(Boss3State), 262, 150, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread7 =
    TrioSpread(Boss3SmallSpread7Pool, BossOf(Boss3State), 132, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread8 =
    TrioSpread(Boss3SmallSpread8Pool, BossOf(Boss3State), 292, 110, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss3SmallSpread9 =
    FourSpread(Boss3SmallSpread9Pool, BossOf(Boss3State), 212, 200, kVal13Shot);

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
