// The stage-4 boss's two whips, one row each, and their named operations.
// They swing out from one point under the boss's middle, one to each side.
#pragma once

#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/whips.h"

namespace boss4 {

// A boss whip's segments, slowest first; it curls while its clock is at most
// 17, turning 2 pi / 280 a frame.
constexpr WhipLash BossLash(float hand) { return {hand, 280, 17, 18, {163, 171, 178, 184, 188, 191, 193}}; }

}  // namespace boss4

inline constexpr WhipGroup kBoss4Whip1 = Whip(Boss4Whip1Pool, BossOf(Boss4State), boss4::BossLash(-1), kVal3017aShot,
                                              WhipDraw::kUpright, FreedShots::kLeftInPlace)
                                             .FiredFrom(175, 30)
                                             .TipShowing(kVall3017Shot);
inline constexpr WhipGroup kBoss4Whip2 = Whip(Boss4Whip2Pool, BossOf(Boss4State), boss4::BossLash(+1), kVal3018aShot,
                                              WhipDraw::kUpright, FreedShots::kLeftInPlace)
                                             .FiredFrom(175, 30)
                                             .TipShowing(kVall3018Shot);

void DrawBoss4Whip1();
void FireBoss4Whip1();
void MoveBoss4Whip1();
void DrawBoss4Whip2();
void FireBoss4Whip2();
void MoveBoss4Whip2();
