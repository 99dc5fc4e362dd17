// The stage-1 boss's spin streams and triple spin streams, one row each, and
// their named operations. Each of its three guns, 130 below the boss's top
// edge, has a stream turning either way; nothing arms the triple streams.
#pragma once

#include <cstddef>

#include "enemies/bosses/boss1_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/spin_streams.h"

namespace boss1 {

inline constexpr float kCentreGun = 210;  // a 20 px shot there is centred on the boss
inline constexpr float kLeftGun = 210 - 90;
inline constexpr float kRightGun = 210 + 90;
// One shot every 10 calls; the restart lands on slot 0's key, and slot 35's,
// 360, never comes.
inline constexpr SpinKeys kSpinKeys = {360, 10, 10, 1, 0};
// The triple streams' outer rings leave at the first ring's bounds too.
inline constexpr ShotRules kSpinRules = {
    LeavesAnySide(20, RightEdge::kScreen), {10, 30, 20, 30}, OnBomb::kClear, kFrameRandom7};

// Every stream leaves its gun 130 below the boss's top edge at 110 px/s (the
// triple streams' rings at 110, 120 and 130), in animated 20 px shots.
template <std::size_t N>
constexpr SpinStreamGroup Spin(AimedShotRecord (&shots)[N], int& counter, float gunX, int sign) {
  return SpinStream(shots, counter, BossOf(Boss1State), gunX, 130, 110, sign, kSpinKeys, kVal20241Strip, kSpinRules);
}
template <std::size_t N>
constexpr SpinStreamGroup TripleSpin(AimedShotRecord (&shots)[N], int& counter, float gunX, int sign) {
  return TripleSpinStream(shots, counter, BossOf(Boss1State), gunX, 130, {110, 120, 130}, sign, kSpinKeys,
                          kVal20241Strip, kSpinRules);
}

}  // namespace boss1

// Spin streams: pool, counter, gun x, turn sign.
inline constexpr SpinStreamGroup kBoss1SpinStream1 =
    boss1::Spin(Boss1SpinStream1Pool, Boss1SpinStream1Counter, boss1::kCentreGun, -1);
inline constexpr SpinStreamGroup kBoss1SpinStream2 =
    boss1::Spin(Boss1SpinStream2Pool, Boss1SpinStream2Counter, boss1::kCentreGun, +1);
inline constexpr SpinStreamGroup kBoss1SpinStream3 =
    boss1::Spin(Boss1SpinStream3Pool, Boss1SpinStream3Counter, boss1::kLeftGun, -1);
inline constexpr SpinStreamGroup kBoss1SpinStream4 =
    boss1::Spin(Boss1SpinStream4Pool, Boss1SpinStream4Counter, boss1::kLeftGun, +1);
inline constexpr SpinStreamGroup kBoss1SpinStream5 =
    boss1::Spin(Boss1SpinStream5Pool, Boss1SpinStream5Counter, boss1::kRightGun, +1);
inline constexpr SpinStreamGroup kBoss1SpinStream6 =
    boss1::Spin(Boss1SpinStream6Pool, Boss1SpinStream6Counter, boss1::kRightGun, -1);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream1 =
    boss1::TripleSpin(Boss1TripleSpinStream1Pool, Boss1TripleSpinStream1Counter, boss1::kCentreGun, -1);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream2 =
    boss1::TripleSpin(Boss1TripleSpinStream2Pool, Boss1TripleSpinStream2Counter, boss1::kCentreGun, +1);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream3 =
    boss1::TripleSpin(Boss1TripleSpinStream3Pool, Boss1TripleSpinStream3Counter, boss1::kLeftGun, -1);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream4 =
    boss1::TripleSpin(Boss1TripleSpinStream4Pool, Boss1TripleSpinStream4Counter, boss1::kLeftGun, +1);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream5 =
    boss1::TripleSpin(Boss1TripleSpinStream5Pool, Boss1TripleSpinStream5Counter, boss1::kRightGun, -1);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream6 =
    boss1::TripleSpin(Boss1TripleSpinStream6Pool, Boss1TripleSpinStream6Counter, boss1::kRightGun, +1);

void DrawBoss1SpinStream1();
void ScheduleBoss1SpinStream1();
void MoveBoss1SpinStream1();
void DrawBoss1SpinStream2();
void ScheduleBoss1SpinStream2();
void MoveBoss1SpinStream2();
void DrawBoss1SpinStream3();
void ScheduleBoss1SpinStream3();
void MoveBoss1SpinStream3();
void DrawBoss1SpinStream4();
void ScheduleBoss1SpinStream4();
void MoveBoss1SpinStream4();
void DrawBoss1SpinStream5();
void ScheduleBoss1SpinStream5();
void MoveBoss1SpinStream5();
void DrawBoss1SpinStream6();
void ScheduleBoss1SpinStream6();
void MoveBoss1SpinStream6();
void DrawBoss1TripleSpinStream1();
void MoveBoss1TripleSpinStream1();
void DrawBoss1TripleSpinStream2();
void MoveBoss1TripleSpinStream2();
void DrawBoss1TripleSpinStream3();
void MoveBoss1TripleSpinStream3();
void DrawBoss1TripleSpinStream4();
void MoveBoss1TripleSpinStream4();
void DrawBoss1TripleSpinStream5();
void MoveBoss1TripleSpinStream5();
void DrawBoss1TripleSpinStream6();
void MoveBoss1TripleSpinStream6();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss1SpinStream1(int slot, int step);
void SpawnBoss1SpinStream2(int slot, int step);
void SpawnBoss1SpinStream3(int slot, int step);
void SpawnBoss1SpinStream4(int slot, int step);
void SpawnBoss1SpinStream5(int slot, int step);
void SpawnBoss1SpinStream6(int slot, int step);
void SpawnBoss1TripleSpinStream1(int slot, int step);
void ScheduleBoss1TripleSpinStream1();
void SpawnBoss1TripleSpinStream2(int slot, int step);
void ScheduleBoss1TripleSpinStream2();
void SpawnBoss1TripleSpinStream3(int slot, int step);
void ScheduleBoss1TripleSpinStream3();
void SpawnBoss1TripleSpinStream4(int slot, int step);
void ScheduleBoss1TripleSpinStream4();
void SpawnBoss1TripleSpinStream5(int slot, int step);
void ScheduleBoss1TripleSpinStream5();
void SpawnBoss1TripleSpinStream6(int slot, int step);
void ScheduleBoss1TripleSpinStream6();
