// The stage-3 boss's four whips, one row each, and their named operations:
// two pairs of mirror images, the first pair from the boss's middle turning
// 2 pi / 280 a frame, the second from points 40 px either side of it turning
// 2 pi / 320.
#pragma once

#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/whips.h"

namespace boss3 {

// Every segment turns while its curl clock is at most 17 and is held at 18
// after; the seven segments' speeds, slowest first.
constexpr WhipLash Lash(float hand, int turnDivisor) {
  return {hand, turnDivisor, 17, 18, {163, 171, 178, 184, 188, 191, 193}};
}

}  // namespace boss3

inline constexpr WhipGroup kBoss3Whip1 = Whip(Boss3Whip1Pool, BossOf(Boss3State), boss3::Lash(-1, 280), kVal3017aShot,
                                              WhipDraw::kUpright, FreedShots::kLeftInPlace)
                                             .FiredFrom(205, 30)
                                             .TipShowing(kVall3017Shot);
inline constexpr WhipGroup kBoss3Whip2 = Whip(Boss3Whip2Pool, BossOf(Boss3State), boss3::Lash(+1, 280), kVal3018aShot,
                                              WhipDraw::kUpright, FreedShots::kLeftInPlace)
                                             .FiredFrom(205, 30)
                                             .TipShowing(kVall3018Shot);
inline constexpr WhipGroup kBoss3Whip3 = Whip(Boss3Whip3Pool, BossOf(Boss3State), boss3::Lash(-1, 320), kVal3017aShot,
                                              WhipDraw::kUpright, FreedShots::kLeftInPlace)
                                             .FiredFrom(165, 20)
                                             .TipShowing(kVall3017Shot);
inline constexpr WhipGroup kBoss3Whip4 = Whip(Boss3Whip4Pool, BossOf(Boss3State), boss3::Lash(+1, 320), kVal3018aShot,
                                              WhipDraw::kUpright, FreedShots::kLeftInPlace)
                                             .FiredFrom(245, 20)
                                             .TipShowing(kVall3018Shot);

void DrawBoss3Whip1();
void FireBoss3Whip1();
void MoveBoss3Whip1();
void DrawBoss3Whip2();
void FireBoss3Whip2();
void MoveBoss3Whip2();
void DrawBoss3Whip3();
void FireBoss3Whip3();
void MoveBoss3Whip3();
void DrawBoss3Whip4();
void FireBoss3Whip4();
void MoveBoss3Whip4();
