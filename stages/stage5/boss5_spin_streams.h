// The stage-5 boss's rotating streams, one row each, and their named
// operations. Each pair turns both ways from one gun or from two guns set
// symmetrically about the body; the first four streams send small shots, the
// others large ones, and the last two sweep a turn after another, one shot a
// call, where the rest send one shot every 10 calls.
#pragma once

#include <cstddef>

#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/spin_streams.h"
#include "game/asset_handles.h"

namespace boss5 {

// One shot every 10 calls from slot 1; the restart lands on slot 0's key,
// which is left out, and slot 35's, 360, never comes.
inline constexpr SpinKeys kTurnKeys = {360, 10, 10, 1, 1};
// One shot a call, slot s on the count s + 1; each turn's first slot is left
// out, and slot 107's count, 108, is the wrap.
inline constexpr SpinKeys kSweepKeys = {108, 0, 1, 1, 1};

inline constexpr ShotPicture kVal20wShot = Still(ImgVal20w, 19, 19);
inline constexpr ShotPicture kVal21wShot = Still(ImgVal21w, 19, 19);
// Leaving 20 (small) or 30 (large) beyond the top or left, or past the right
// bound of the screen.
inline constexpr ShotRules kSmallSpinRules = {
    LeavesAnySide(20, RightEdge::kScreen), {10, 30, 20, 30}, OnBomb::kClear, kFrameRandom7};
inline constexpr ShotRules kLargeSpinRules = {
    LeavesAnySide(30, RightEdge::kScreen), {0, 30, 10, 30}, OnBomb::kClear, kFrameRandom7};

// Every gun lies 130 below the boss's top edge; the shots fly at 110 px/s.
constexpr float kGunY = 130;
constexpr float kSpinSpeed = 110;

template <std::size_t N>
constexpr SpinStreamGroup Spin(AimedShotRecord (&shots)[N], int& counter, float gunX, int sign, ShotPicture picture,
                               const ShotRules& rules) {
  return SpinStream(shots, counter, BossOf(Boss5State), gunX, kGunY, kSpinSpeed, sign, kTurnKeys, picture, rules);
}
template <std::size_t N>
constexpr SpinStreamGroup Sweep(AimedShotRecord (&shots)[N], int& counter, float gunX, int sign, ShotPicture picture) {
  return LongSpinStream(shots, counter, BossOf(Boss5State), gunX, kGunY, kSpinSpeed, sign, kSweepKeys, picture,
                        kLargeSpinRules);
}

}  // namespace boss5

// Spin streams: pool, counter, gun x, turn sign (-1 counter-clockwise), picture, rules.
inline constexpr SpinStreamGroup kBoss5SpinStream1 =
    boss5::Spin(Boss5SpinStream1Pool, Boss5SpinStream1Counter, 220, -1, boss5::kVal20wShot, boss5::kSmallSpinRules);
inline constexpr SpinStreamGroup kBoss5SpinStream2 =
    boss5::Spin(Boss5SpinStream2Pool, Boss5SpinStream2Counter, 220, +1, boss5::kVal21wShot, boss5::kSmallSpinRules);
inline constexpr SpinStreamGroup kBoss5SpinStream3 =
    boss5::Spin(Boss5SpinStream3Pool, Boss5SpinStream3Counter, 120, -1, boss5::kVal20wShot, boss5::kSmallSpinRules);
inline constexpr SpinStreamGroup kBoss5SpinStream4 =
    boss5::Spin(Boss5SpinStream4Pool, Boss5SpinStream4Counter, 320, +1, boss5::kVal21wShot, boss5::kSmallSpinRules);
inline constexpr SpinStreamGroup kBoss5SpinStream5 =
    boss5::Spin(Boss5SpinStream5Pool, Boss5SpinStream5Counter, 215, -1, kVall3013Shot, boss5::kLargeSpinRules);
inline constexpr SpinStreamGroup kBoss5SpinStream6 =
    boss5::Spin(Boss5SpinStream6Pool, Boss5SpinStream6Counter, 215, +1, kVall3014Shot, boss5::kLargeSpinRules);
inline constexpr SpinStreamGroup kBoss5SpinStream7 =
    boss5::Spin(Boss5SpinStream7Pool, Boss5SpinStream7Counter, 115, -1, kVall3013Shot, boss5::kLargeSpinRules);
inline constexpr SpinStreamGroup kBoss5SpinStream8 =
    boss5::Spin(Boss5SpinStream8Pool, Boss5SpinStream8Counter, 315, +1, kVall3014Shot, boss5::kLargeSpinRules);
// Sweeps: pool, counter, gun x, turn sign, picture.
inline constexpr SpinStreamGroup kBoss5SpinStream9 =
    boss5::Sweep(Boss5SpinStream9Pool, Boss5SpinStream9Counter, 135, -1, kVall3013Shot);
inline constexpr SpinStreamGroup kBoss5SpinStream10 =
    boss5::Sweep(Boss5SpinStream10Pool, Boss5SpinStream10Counter, 295, +1, kVall3014Shot);

void DrawBoss5SpinStream1();
void ScheduleBoss5SpinStream1();
void MoveBoss5SpinStream1();
void DrawBoss5SpinStream2();
void ScheduleBoss5SpinStream2();
void MoveBoss5SpinStream2();
void DrawBoss5SpinStream3();
void ScheduleBoss5SpinStream3();
void MoveBoss5SpinStream3();
void DrawBoss5SpinStream4();
void ScheduleBoss5SpinStream4();
void MoveBoss5SpinStream4();
void DrawBoss5SpinStream5();
void ScheduleBoss5SpinStream5();
void MoveBoss5SpinStream5();
void DrawBoss5SpinStream6();
void ScheduleBoss5SpinStream6();
void MoveBoss5SpinStream6();
void DrawBoss5SpinStream7();
void ScheduleBoss5SpinStream7();
void MoveBoss5SpinStream7();
void DrawBoss5SpinStream8();
void ScheduleBoss5SpinStream8();
void MoveBoss5SpinStream8();
void DrawBoss5SpinStream9();
void ScheduleBoss5SpinStream9();
void MoveBoss5SpinStream9();
void DrawBoss5SpinStream10();
void ScheduleBoss5SpinStream10();
void MoveBoss5SpinStream10();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss5SpinStream1(int slot, int step);
void SpawnBoss5SpinStream2(int slot, int step);
void SpawnBoss5SpinStream3(int slot, int step);
void SpawnBoss5SpinStream4(int slot, int step);
void SpawnBoss5SpinStream5(int slot, int step);
void SpawnBoss5SpinStream6(int slot, int step);
void SpawnBoss5SpinStream7(int slot, int step);
void SpawnBoss5SpinStream8(int slot, int step);
void SpawnBoss5SpinStream9(int slot, int step);
void SpawnBoss5SpinStream10(int slot, int step);
