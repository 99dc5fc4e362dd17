// The stage-4 boss's small spreads, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Seven fire points about the boss's x + 182.
inline constexpr SmallSpreadGroup kBoss4SmallSpread1 =
    SmallSpread(Boss4SmallSpread1Pool, BossOf(Boss4State), kPairSpread, kVal13Shot).FiredFrom(182, 200);
// Spreads 2 and 3 are a mirror pair, 30 either side of 182, both at 110.
inline constexpr SmallSpreadGroup kBoss4SmallSpread2 =
    SmallSpread(Boss4SmallSpread2Pool, BossOf(Boss4State), kPairSpread, kVal13Shot).FiredFrom(152, 110);
inline constexpr SmallSpreadGroup kBoss4SmallSpread3 =
    SmallSpread(Boss4SmallSpread3Pool, BossOf(Boss4State), kPairSpread, kVal13Shot).FiredFrom(212, 110);
// Spread 4 uses kTrioSpread from spread 1's point (182, 200). Spreads 5 and 6 sit 50 either side
// of 182 at 150, and spreads 7 and 8 sit 80 either side at 110.
inline constexpr SmallSpreadGroup kBoss4SmallSpread4 =
    SmallSpread(Boss4SmallSpread4Pool, BossOf(Boss4State), kTrioSpread, kVal13Shot).FiredFrom(182, 200);
inline constexpr SmallSpreadGroup kBoss4SmallSpread5 =
    SmallSpread(Boss4SmallSpread5Pool, BossOf(Boss4State), kTrioSpread, kVal13Shot).FiredFrom(132, 150);
inline constexpr SmallSpreadGroup kBoss4SmallSpread6 =
    SmallSpread(Boss4SmallSpread6Pool, BossOf(Boss4State), kTrioSpread, kVal13Shot).FiredFrom(232, 150);
inline constexpr SmallSpreadGroup kBoss4SmallSpread7 =
    SmallSpread(Boss4SmallSpread7Pool, BossOf(Boss4State), kTrioSpread, kVal13Shot).FiredFrom(102, 110);
inline constexpr SmallSpreadGroup kBoss4SmallSpread8 =
    SmallSpread(Boss4SmallSpread8Pool, BossOf(Boss4State), kTrioSpread, kVal13Shot).FiredFrom(262, 110);
// Spread 9 fires from the same point as spreads 1 and 4, so those three differ only in their
// spread row.
inline constexpr SmallSpreadGroup kBoss4SmallSpread9 =
    SmallSpread(Boss4SmallSpread9Pool, BossOf(Boss4State), kFourSpread, kVal13Shot).FiredFrom(182, 200);

// Only Draw, Fire and Move exist for these groups; the boss phase's tables name all three, and
// there Fire is gated to level 1.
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
