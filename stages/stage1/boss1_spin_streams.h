// The stage-1 boss's spin streams and triple spin streams, one row each, and
// their named operations. Each of its three guns, 130 below the boss's top
// edge, has a stream turning either way; nothing arms the triple streams.
#pragma once

#include "enemies/bosses/boss1_pools.h"
#include "enemies/bosses/boss1_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/spin_streams.h"

namespace boss1 {

inline constexpr float kCentreGun = 210;  // a 20 px shot there is centred on the boss
inline constexpr float kLeftGun = 210 - 90;
inline constexpr float kRightGun = 210 + 90;
inline constexpr float kSpinGunY = 130;
// One shot every 10 calls; the restart lands on slot 0's key, and slot 35's,
// 360, never comes.
inline constexpr SpinKeys kSpinKeys = {360, 10, 10, 1, 0};
inline constexpr float kRingSpeeds[] = {110, 120, 130};
// The triple streams' outer rings leave at the first ring's bounds too.
inline constexpr ShotRules kSpinRules = {
    {20, true, RightEdge::kScreen}, {10, 30, 20, 30}, OnBomb::kClear, kFrameRandom7};

}  // namespace boss1

// Spin streams: pool, counter, owner, gun x, y, speed (the triple streams': by ring), turn sign,
// keys (threshold, restart, key step, key shift, first keyed slot), picture, rules.
inline constexpr SpinStreamGroup kBoss1SpinStream1 =
    SpinStream(Boss1SpinStream1Pool, Boss1SpinStream1Counter, BossOf(Boss1State), boss1::kCentreGun, boss1::kSpinGunY,
               110, -1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1SpinStream2 =
    SpinStream(Boss1SpinStream2Pool, Boss1SpinStream2Counter, BossOf(Boss1State), boss1::kCentreGun, boss1::kSpinGunY,
               110, +1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1SpinStream3 =
    SpinStream(Boss1SpinStream3Pool, Boss1SpinStream3Counter, BossOf(Boss1State), boss1::kLeftGun, boss1::kSpinGunY,
               110, -1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1SpinStream4 =
    SpinStream(Boss1SpinStream4Pool, Boss1SpinStream4Counter, BossOf(Boss1State), boss1::kLeftGun, boss1::kSpinGunY,
               110, +1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1SpinStream5 =
    SpinStream(Boss1SpinStream5Pool, Boss1SpinStream5Counter, BossOf(Boss1State), boss1::kRightGun, boss1::kSpinGunY,
               110, +1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1SpinStream6 =
    SpinStream(Boss1SpinStream6Pool, Boss1SpinStream6Counter, BossOf(Boss1State), boss1::kRightGun, boss1::kSpinGunY,
               110, -1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream1 = TripleSpinStream(
    Boss1TripleSpinStream1Pool, Boss1TripleSpinStream1Counter, BossOf(Boss1State), boss1::kCentreGun,
    boss1::kSpinGunY, boss1::kRingSpeeds, -1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream2 = TripleSpinStream(
    Boss1TripleSpinStream2Pool, Boss1TripleSpinStream2Counter, BossOf(Boss1State), boss1::kCentreGun,
    boss1::kSpinGunY, boss1::kRingSpeeds, +1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream3 = TripleSpinStream(
    Boss1TripleSpinStream3Pool, Boss1TripleSpinStream3Counter, BossOf(Boss1State), boss1::kLeftGun, boss1::kSpinGunY,
    boss1::kRingSpeeds, -1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream4 = TripleSpinStream(
    Boss1TripleSpinStream4Pool, Boss1TripleSpinStream4Counter, BossOf(Boss1State), boss1::kLeftGun, boss1::kSpinGunY,
    boss1::kRingSpeeds, +1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream5 = TripleSpinStream(
    Boss1TripleSpinStream5Pool, Boss1TripleSpinStream5Counter, BossOf(Boss1State), boss1::kRightGun,
    boss1::kSpinGunY, boss1::kRingSpeeds, -1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);
inline constexpr SpinStreamGroup kBoss1TripleSpinStream6 = TripleSpinStream(
    Boss1TripleSpinStream6Pool, Boss1TripleSpinStream6Counter, BossOf(Boss1State), boss1::kRightGun,
    boss1::kSpinGunY, boss1::kRingSpeeds, +1, boss1::kSpinKeys, kVal20241Strip, boss1::kSpinRules);

void DrawBoss1SpinStream1();
void SpawnBoss1SpinStream1(int slot, int step);
void ScheduleBoss1SpinStream1();
void MoveBoss1SpinStream1();
void DrawBoss1SpinStream2();
void SpawnBoss1SpinStream2(int slot, int step);
void ScheduleBoss1SpinStream2();
void MoveBoss1SpinStream2();
void DrawBoss1SpinStream3();
void SpawnBoss1SpinStream3(int slot, int step);
void ScheduleBoss1SpinStream3();
void MoveBoss1SpinStream3();
void DrawBoss1SpinStream4();
void SpawnBoss1SpinStream4(int slot, int step);
void ScheduleBoss1SpinStream4();
void MoveBoss1SpinStream4();
void DrawBoss1SpinStream5();
void SpawnBoss1SpinStream5(int slot, int step);
void ScheduleBoss1SpinStream5();
void MoveBoss1SpinStream5();
void DrawBoss1SpinStream6();
void SpawnBoss1SpinStream6(int slot, int step);
void ScheduleBoss1SpinStream6();
void MoveBoss1SpinStream6();
void DrawBoss1TripleSpinStream1();
void SpawnBoss1TripleSpinStream1(int slot, int step);
void ScheduleBoss1TripleSpinStream1();
void MoveBoss1TripleSpinStream1();
void DrawBoss1TripleSpinStream2();
void SpawnBoss1TripleSpinStream2(int slot, int step);
void ScheduleBoss1TripleSpinStream2();
void MoveBoss1TripleSpinStream2();
void DrawBoss1TripleSpinStream3();
void SpawnBoss1TripleSpinStream3(int slot, int step);
void ScheduleBoss1TripleSpinStream3();
void MoveBoss1TripleSpinStream3();
void DrawBoss1TripleSpinStream4();
void SpawnBoss1TripleSpinStream4(int slot, int step);
void ScheduleBoss1TripleSpinStream4();
void MoveBoss1TripleSpinStream4();
void DrawBoss1TripleSpinStream5();
void SpawnBoss1TripleSpinStream5(int slot, int step);
void ScheduleBoss1TripleSpinStream5();
void MoveBoss1TripleSpinStream5();
void DrawBoss1TripleSpinStream6();
void SpawnBoss1TripleSpinStream6(int slot, int step);
void ScheduleBoss1TripleSpinStream6();
void MoveBoss1TripleSpinStream6();
