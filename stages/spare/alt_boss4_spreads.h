// The spare boss AltBoss4's small spreads, one row each, and their named
// operations: the stage-2 boss's nine families, 20 px further left (30 for
// the second and third). Its script moves and draws them but fires none.
#pragma once

#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

// Groups 1, 4 and 9 share the origin (222, 200) and differ only in spread shape: pair, trio and
// four.
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread1 =
    SmallSpread(AltBoss4SmallSpread1Pool, BossOf(AltBoss4State), kPairSpread, kVal1Strip).FiredFrom(222, 200);
// Groups 2 and 3 sit 30 either side of 212, at 182 and 242. That is 10 left of the 222 centre the
// other side-by-side groups share, which is the extra 10 px the file note gives them.
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread2 =
    SmallSpread(AltBoss4SmallSpread2Pool, BossOf(AltBoss4State), kPairSpread, kVal1Strip).FiredFrom(182, 110);
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread3 =
    SmallSpread(AltBoss4SmallSpread3Pool, BossOf(AltBoss4State), kPairSpread, kVal1Strip).FiredFrom(242, 110);
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread4 =
    SmallSpread(AltBoss4SmallSpread4Pool, BossOf(AltBoss4State), kTrioSpread, kVal1Strip).FiredFrom(222, 200);
// Groups 5 and 6 sit 50 either side of 222 at a second value of 150; groups 7 and 8 sit 80 either
// side at 110.
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread5 =
    SmallSpread(AltBoss4SmallSpread5Pool, BossOf(AltBoss4State), kTrioSpread, kVal1Strip).FiredFrom(172, 150);
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread6 =
    SmallSpread(AltBoss4SmallSpread6Pool, BossOf(AltBoss4State), kTrioSpread, kVal1Strip).FiredFrom(272, 150);
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread7 =
    SmallSpread(AltBoss4SmallSpread7Pool, BossOf(AltBoss4State), kTrioSpread, kVal1Strip).FiredFrom(142, 110);
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread8 =
    SmallSpread(AltBoss4SmallSpread8Pool, BossOf(AltBoss4State), kTrioSpread, kVal1Strip).FiredFrom(302, 110);
inline constexpr SmallSpreadGroup kAltBoss4SmallSpread9 =
    SmallSpread(AltBoss4SmallSpread9Pool, BossOf(AltBoss4State), kFourSpread, kVal1Strip).FiredFrom(222, 200);

// Draw and move are declared as one pair per group, in group order. Each definition forwards to
// DrawSmallSpread or MoveSmallSpread with the same-numbered row above.
void DrawAltBoss4SmallSpread1();
void MoveAltBoss4SmallSpread1();
void DrawAltBoss4SmallSpread2();
void MoveAltBoss4SmallSpread2();
void DrawAltBoss4SmallSpread3();
void MoveAltBoss4SmallSpread3();
void DrawAltBoss4SmallSpread4();
void MoveAltBoss4SmallSpread4();
void DrawAltBoss4SmallSpread5();
void MoveAltBoss4SmallSpread5();
void DrawAltBoss4SmallSpread6();
void MoveAltBoss4SmallSpread6();
void DrawAltBoss4SmallSpread7();
void MoveAltBoss4SmallSpread7();
void DrawAltBoss4SmallSpread8();
void MoveAltBoss4SmallSpread8();
void DrawAltBoss4SmallSpread9();
void MoveAltBoss4SmallSpread9();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void FireAltBoss4SmallSpread1();
// Fire for groups 2 to 9 follows the pattern of group 1, each one forwarding to FireSmallSpread
// with its row.
void FireAltBoss4SmallSpread2();
void FireAltBoss4SmallSpread3();
void FireAltBoss4SmallSpread4();
void FireAltBoss4SmallSpread5();
void FireAltBoss4SmallSpread6();
void FireAltBoss4SmallSpread7();
void FireAltBoss4SmallSpread8();
void FireAltBoss4SmallSpread9();
