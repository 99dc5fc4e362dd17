// The stage-5 boss's curving streams, one row each, and their named
// operations. All eight leave one point under the body, the odd streams
// hooking out to the left and the even ones to the right, and unlike the
// earlier bosses' streams they kill the ship.
#pragma once

#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/curve_streams.h"
#include "game/asset_handles.h"

namespace boss5 {

// Written for the leftward stream of each pair, every y step 6 but the
// drop's first ones. The fan swings back ever faster, the bend turns straight
// down and drifts back at 1, the slant keeps going out at 2.
inline constexpr CurveStep kFanSteps[] = {
    {0, 3, -4, 6},  {4, 6, -3, 6},  {7, 9, -2, 6},  {10, 12, -1, 6}, {13, 15, 0, 6}, {16, 18, 1, 6},
    {19, 21, 2, 6}, {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 30, 5, 6},  {31, 33, 7, 6}, {34, 280, 9, 6},
};
inline constexpr CurveStep kBendSteps[] = {
    {0, 3, -4, 6}, {4, 6, -3, 6}, {7, 9, -2, 6}, {10, 12, -1, 6}, {13, 15, 0, 6}, {16, 280, 1, 6},
};
inline constexpr CurveStep kSlantSteps[] = {{0, 3, -4, 6}, {4, 6, -3, 6}, {7, 280, -2, 6}};
// Out at 4 while it speeds up downward over its first 20 units.
inline constexpr CurveStep kDropSteps[] = {{0, 10, -4, 2}, {11, 15, -4, 4}, {16, 20, -4, 6}, {21, 280, -3, 6}};

// From x + 220, y + 60, in 20 px shots.
constexpr CurveStreamGroup CurveFrom(CurveShotRecord (&shots)[kCurveStreamSlots], int& counter, int period,
                                     float clockRate, CurveTable table, CurveHand hand) {
  return CurveStream(shots, counter, BossOf(Boss5State), 220, 60, period, clockRate, table, hand,
                     Still(ImgZeb7, 20, 20), ShipContact::kKills);
}

}  // namespace boss5

// Curve streams: pool, counter, period (Schedule calls a shot), clock rate, hook, hand.
inline constexpr CurveStreamGroup kBoss5CurveStream1 = boss5::CurveFrom(
    Boss5CurveStream1Pool, Boss5CurveStream1Counter, 3, 20, StepTable(boss5::kFanSteps), CurveHand::kLeft);
inline constexpr CurveStreamGroup kBoss5CurveStream2 = boss5::CurveFrom(
    Boss5CurveStream2Pool, Boss5CurveStream2Counter, 3, 20, StepTable(boss5::kFanSteps), CurveHand::kRight);
inline constexpr CurveStreamGroup kBoss5CurveStream3 = boss5::CurveFrom(
    Boss5CurveStream3Pool, Boss5CurveStream3Counter, 3, 20, StepTable(boss5::kBendSteps), CurveHand::kLeft);
inline constexpr CurveStreamGroup kBoss5CurveStream4 = boss5::CurveFrom(
    Boss5CurveStream4Pool, Boss5CurveStream4Counter, 3, 20, StepTable(boss5::kBendSteps), CurveHand::kRight);
inline constexpr CurveStreamGroup kBoss5CurveStream5 = boss5::CurveFrom(
    Boss5CurveStream5Pool, Boss5CurveStream5Counter, 3, 20, StepTable(boss5::kSlantSteps), CurveHand::kLeft);
inline constexpr CurveStreamGroup kBoss5CurveStream6 = boss5::CurveFrom(
    Boss5CurveStream6Pool, Boss5CurveStream6Counter, 3, 20, StepTable(boss5::kSlantSteps), CurveHand::kRight);
inline constexpr CurveStreamGroup kBoss5CurveStream7 = boss5::CurveFrom(
    Boss5CurveStream7Pool, Boss5CurveStream7Counter, 2, 50, StepTable(boss5::kDropSteps), CurveHand::kLeft);
inline constexpr CurveStreamGroup kBoss5CurveStream8 = boss5::CurveFrom(
    Boss5CurveStream8Pool, Boss5CurveStream8Counter, 2, 50, StepTable(boss5::kDropSteps), CurveHand::kRight);

void ScheduleBoss5CurveStream1();
void DrawBoss5CurveStream1();
void MoveBoss5CurveStream1();
void ScheduleBoss5CurveStream2();
void DrawBoss5CurveStream2();
void MoveBoss5CurveStream2();
void ScheduleBoss5CurveStream3();
void DrawBoss5CurveStream3();
void MoveBoss5CurveStream3();
void ScheduleBoss5CurveStream4();
void DrawBoss5CurveStream4();
void MoveBoss5CurveStream4();
void ScheduleBoss5CurveStream5();
void DrawBoss5CurveStream5();
void MoveBoss5CurveStream5();
void ScheduleBoss5CurveStream6();
void DrawBoss5CurveStream6();
void MoveBoss5CurveStream6();
void ScheduleBoss5CurveStream7();
void DrawBoss5CurveStream7();
void MoveBoss5CurveStream7();
void ScheduleBoss5CurveStream8();
void DrawBoss5CurveStream8();
void MoveBoss5CurveStream8();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss5CurveStream1(int slot);
void SpawnBoss5CurveStream2(int slot);
void SpawnBoss5CurveStream3(int slot);
void SpawnBoss5CurveStream4(int slot);
void SpawnBoss5CurveStream5(int slot);
void SpawnBoss5CurveStream6(int slot);
void SpawnBoss5CurveStream7(int slot);
void SpawnBoss5CurveStream8(int slot);
