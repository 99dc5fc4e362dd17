// The stage-4 boss's curving streams, one row each, and their named
// operations. Two points under the body each release three shots together,
// which part along the short, middle and long hooks; none of them kills.
#pragma once

#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/curve_hooks.h"
#include "enemies/shots/curve_streams.h"
#include "game/asset_handles.h"

namespace boss4 {

// One shot every third Schedule call, its clock at 20 phase units a second.
constexpr CurveStreamGroup CurveFrom(CurveShotRecord (&shots)[kCurveStreamSlots], int& counter, int x, CurveTable table,
                                     CurveHand hand) {
  return CurveStream(shots, counter, BossOf(Boss4State), x, 140, 3, 20, table, hand, Still(ImgZeb3, 20, 20),
                     ShipContact::kPassesOver);
}

}  // namespace boss4

// Curve streams: pool, counter, spawn x (y 140), hook, hand.
inline constexpr CurveStreamGroup kBoss4CurveStream1 =
    boss4::CurveFrom(Boss4CurveStream1Pool, Boss4CurveStream1Counter, 110, kShortHook, CurveHand::kLeft);
inline constexpr CurveStreamGroup kBoss4CurveStream2 =
    boss4::CurveFrom(Boss4CurveStream2Pool, Boss4CurveStream2Counter, 250, kShortHook, CurveHand::kRight);
inline constexpr CurveStreamGroup kBoss4CurveStream3 =
    boss4::CurveFrom(Boss4CurveStream3Pool, Boss4CurveStream3Counter, 110, kMiddleHook, CurveHand::kLeft);
inline constexpr CurveStreamGroup kBoss4CurveStream4 =
    boss4::CurveFrom(Boss4CurveStream4Pool, Boss4CurveStream4Counter, 250, kMiddleHook, CurveHand::kRight);
inline constexpr CurveStreamGroup kBoss4CurveStream5 =
    boss4::CurveFrom(Boss4CurveStream5Pool, Boss4CurveStream5Counter, 110, kLongHook, CurveHand::kLeft);
inline constexpr CurveStreamGroup kBoss4CurveStream6 =
    boss4::CurveFrom(Boss4CurveStream6Pool, Boss4CurveStream6Counter, 250, kLongHook, CurveHand::kRight);

void ScheduleBoss4CurveStream1();
void DrawBoss4CurveStream1();
void MoveBoss4CurveStream1();
void ScheduleBoss4CurveStream2();
void DrawBoss4CurveStream2();
void MoveBoss4CurveStream2();
void ScheduleBoss4CurveStream3();
void DrawBoss4CurveStream3();
void MoveBoss4CurveStream3();
void ScheduleBoss4CurveStream4();
void DrawBoss4CurveStream4();
void MoveBoss4CurveStream4();
void ScheduleBoss4CurveStream5();
void DrawBoss4CurveStream5();
void MoveBoss4CurveStream5();
void ScheduleBoss4CurveStream6();
void DrawBoss4CurveStream6();
void MoveBoss4CurveStream6();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss4CurveStream1(int slot);
void SpawnBoss4CurveStream2(int slot);
void SpawnBoss4CurveStream3(int slot);
void SpawnBoss4CurveStream4(int slot);
void SpawnBoss4CurveStream5(int slot);
void SpawnBoss4CurveStream6(int slot);
