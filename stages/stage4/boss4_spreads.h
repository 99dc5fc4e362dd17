// The stage-4 boss's small spreads, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss4_pools.h"
#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/small_spreads.h"

namespace boss4 {

inline constexpr float kPairParts[] = {-15, 15};
inline constexpr float kTrioParts[] = {-13, 0, 13};
inline constexpr float kFourParts[] = {-7, 7, -20, 20};

}  // namespace boss4

// Small spreads: pool, owner, fire point, fall, sideways px/s of one pass per slot, picture. A
// slot's drift per frame is its part times the slot count. Seven fire points about the boss's x + 182.
inline constexpr SmallSpreadGroup kBoss4SmallSpread1 =
    SmallSpread(Boss4SmallSpread1Pool, BossOf(Boss4State), 182, 200, 140, boss4::kPairParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread2 =
    SmallSpread(Boss4SmallSpread2Pool, BossOf(Boss4State), 152, 110, 140, boss4::kPairParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread3 =
    SmallSpread(Boss4SmallSpread3Pool, BossOf(Boss4State), 212, 110, 140, boss4::kPairParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread4 =
    SmallSpread(Boss4SmallSpread4Pool, BossOf(Boss4State), 182, 200, 120, boss4::kTrioParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread5 =
    SmallSpread(Boss4SmallSpread5Pool, BossOf(Boss4State), 132, 150, 120, boss4::kTrioParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread6 =
    SmallSpread(Boss4SmallSpread6Pool, BossOf(Boss4State), 232, 150, 120, boss4::kTrioParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread7 =
    SmallSpread(Boss4SmallSpread7Pool, BossOf(Boss4State), 102, 110, 120, boss4::kTrioParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread8 =
    SmallSpread(Boss4SmallSpread8Pool, BossOf(Boss4State), 262, 110, 120, boss4::kTrioParts, kVal13Shot);
inline constexpr SmallSpreadGroup kBoss4SmallSpread9 =
    SmallSpread(Boss4SmallSpread9Pool, BossOf(Boss4State), 182, 200, 110, boss4::kFourParts, kVal13Shot);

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
