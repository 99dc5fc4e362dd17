// The stage-2 boss's aimed patterns: its seven aimed fans, two aimed rings
// and twelve aimed streams, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss2_state.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss2 {

// Fans and rings leave from the line 130 below the boss's top edge and add
// their turn before the half-plane's pi, so a turn is clockwise on either
// side of the ship.
constexpr FanGun FanGunAt(float x, float aimOffset) {
  return {BossOf(Boss2State), x, 130, aimOffset, TurnOrder::kBeforePi};
}
// Large fan shots aim 10 px into the ship and leave 40 px out; they park at
// a random frame below 7.
inline constexpr ShotPicture kLargeShot = Still(ImgVal40l2, 39, 39);
inline constexpr ShotRules kLargeShotRules = FanRules(40, -10, 0, kFrameRandom7);
// Small ring shots aim 20 px in and leave 20 px out.
inline constexpr ShotRules kSmallShotRules = FanRules(20, 10, 20, kFrameRandom10);
// Five fans, 40 calls apart, then 100 calls until the next cycle's first.
inline constexpr WaveCycle kFanBeat = EveryStep(260, 40, 5);
inline constexpr WaveCycle kRingBeat = {200, {30, 50, 90, 110, 130, 150}};

// Each gun throws six lines 18 degrees apart, aimed 15 px into the ship and
// turned before the half-plane's pi. A line is freed whole once its slowest
// shot has left; freed shots go to the parked place, so none is left drawn
// at the field's edge. The lines outlive the bomb.
inline constexpr double kLineTurn = kPi / 10;  // 18 degrees
template <std::size_t S>
constexpr AimedStreamGroup Line(AimedShotRecord (&shots)[S], float gunX, int turnSteps, ShotPicture picture) {
  return SingleLine(shots, {BossOf(Boss2State), 0, gunX, 100, 15, turnSteps * kLineTurn, TurnOrder::kBeforePi},
                    {{170, 200, 230, 250, 270}}, LineFreeing::kWholeLine, FreedShots::kParked, picture,
                    DrawnSlots::kAll, RightEdge::kScreen, OnBomb::kKeep, kFrameRandom10);
}
inline constexpr float kLeftGun = 115, kRightGun = 355;

}  // namespace boss2

inline constexpr AimedFanGroup kBoss2AimedFan1 =
    AimedFan<3>(Boss2AimedFan1Pool, Centred(3), boss2::FanGunAt(130, 10), 220, boss2::kFanBeat, boss2::kLargeShot,
                DrawnSlots::kAll, boss2::kLargeShotRules);
inline constexpr AimedFanGroup kBoss2AimedFan2 =
    AimedFan<3>(Boss2AimedFan2Pool, Centred(3), boss2::FanGunAt(330, 10), 220, boss2::kFanBeat, boss2::kLargeShot,
                DrawnSlots::kAll, boss2::kLargeShotRules);
inline constexpr AimedFanGroup kBoss2AimedFan3 =
    AimedFan<7>(Boss2AimedFan3Pool, Centred(7), boss2::FanGunAt(110, 10), 220, boss2::kFanBeat, boss2::kLargeShot,
                DrawnSlots::kAll, boss2::kLargeShotRules);
inline constexpr AimedFanGroup kBoss2AimedFan4 =
    AimedFan<7>(Boss2AimedFan4Pool, Centred(7), boss2::FanGunAt(350, 10), 220, boss2::kFanBeat, boss2::kLargeShot,
                DrawnSlots::kAll, boss2::kLargeShotRules);
inline constexpr AimedFanGroup kBoss2AimedFan5 =
    AimedFan<11>(Boss2AimedFan5Pool, Centred(11), boss2::FanGunAt(230, 10), 220, boss2::kFanBeat, boss2::kLargeShot,
                 DrawnSlots::kAll, boss2::kLargeShotRules);
inline constexpr AimedFanGroup kBoss2AimedFan6 =
    AimedFan<11>(Boss2AimedFan6Pool, Centred(11), boss2::FanGunAt(100, 10), 220, boss2::kFanBeat, boss2::kLargeShot,
                 DrawnSlots::kAll, boss2::kLargeShotRules);
inline constexpr AimedFanGroup kBoss2AimedFan7 =
    AimedFan<11>(Boss2AimedFan7Pool, Centred(11), boss2::FanGunAt(360, 10), 220, boss2::kFanBeat, boss2::kLargeShot,
                 DrawnSlots::kAll, boss2::kLargeShotRules);
inline constexpr AimedFanGroup kBoss2AimedRingLeft =
    AimedRing<12>(Boss2AimedRingLeftPool, boss2::FanGunAt(140, 20), 140, boss2::kRingBeat, kVal20241Strip,
                  DrawnSlots::kAll, boss2::kSmallShotRules);
inline constexpr AimedFanGroup kBoss2AimedRingRight =
    AimedRing<12>(Boss2AimedRingRightPool, boss2::FanGunAt(340, 20), 140, boss2::kRingBeat, kVal20241Strip,
                  DrawnSlots::kAll, boss2::kSmallShotRules);
// Aimed streams: pool, gun x, turn in 18-degree steps (clockwise +), picture; the line aimed
// straight at the ship shows the second picture.
inline constexpr AimedStreamGroup kBoss2AimedStream1 =
    boss2::Line(Boss2AimedStream1Pool, boss2::kLeftGun, +3, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream2 =
    boss2::Line(Boss2AimedStream2Pool, boss2::kLeftGun, +2, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream3 =
    boss2::Line(Boss2AimedStream3Pool, boss2::kLeftGun, +1, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream4 =
    boss2::Line(Boss2AimedStream4Pool, boss2::kLeftGun, 0, kVall302Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream5 =
    boss2::Line(Boss2AimedStream5Pool, boss2::kLeftGun, -1, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream6 =
    boss2::Line(Boss2AimedStream6Pool, boss2::kLeftGun, -2, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream7 =
    boss2::Line(Boss2AimedStream7Pool, boss2::kRightGun, -3, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream8 =
    boss2::Line(Boss2AimedStream8Pool, boss2::kRightGun, -2, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream9 =
    boss2::Line(Boss2AimedStream9Pool, boss2::kRightGun, -1, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream10 =
    boss2::Line(Boss2AimedStream10Pool, boss2::kRightGun, 0, kVall302Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream11 =
    boss2::Line(Boss2AimedStream11Pool, boss2::kRightGun, +1, kVall301Shot);
inline constexpr AimedStreamGroup kBoss2AimedStream12 =
    boss2::Line(Boss2AimedStream12Pool, boss2::kRightGun, +2, kVall301Shot);

void DrawBoss2AimedFan1();
void ScheduleBoss2AimedFan1();
void MoveBoss2AimedFan1();
void DrawBoss2AimedFan2();
void ScheduleBoss2AimedFan2();
void MoveBoss2AimedFan2();
void DrawBoss2AimedFan3();
void ScheduleBoss2AimedFan3();
void MoveBoss2AimedFan3();
void DrawBoss2AimedFan4();
void ScheduleBoss2AimedFan4();
void MoveBoss2AimedFan4();
void DrawBoss2AimedFan5();
void ScheduleBoss2AimedFan5();
void MoveBoss2AimedFan5();
void DrawBoss2AimedFan6();
void ScheduleBoss2AimedFan6();
void MoveBoss2AimedFan6();
void DrawBoss2AimedFan7();
void ScheduleBoss2AimedFan7();
void MoveBoss2AimedFan7();

void DrawBoss2AimedRingLeft();
void ScheduleBoss2AimedRingLeft();
void MoveBoss2AimedRingLeft();
void DrawBoss2AimedRingRight();
void ScheduleBoss2AimedRingRight();
void MoveBoss2AimedRingRight();

void DrawBoss2AimedStream1();
void FireBoss2AimedStream1();
void MoveBoss2AimedStream1();
void DrawBoss2AimedStream2();
void FireBoss2AimedStream2();
void MoveBoss2AimedStream2();
void DrawBoss2AimedStream3();
void FireBoss2AimedStream3();
void MoveBoss2AimedStream3();
void DrawBoss2AimedStream4();
void FireBoss2AimedStream4();
void MoveBoss2AimedStream4();
void DrawBoss2AimedStream5();
void FireBoss2AimedStream5();
void MoveBoss2AimedStream5();
void DrawBoss2AimedStream6();
void FireBoss2AimedStream6();
void MoveBoss2AimedStream6();
void DrawBoss2AimedStream7();
void FireBoss2AimedStream7();
void MoveBoss2AimedStream7();
void DrawBoss2AimedStream8();
void FireBoss2AimedStream8();
void MoveBoss2AimedStream8();
void DrawBoss2AimedStream9();
void FireBoss2AimedStream9();
void MoveBoss2AimedStream9();
void DrawBoss2AimedStream10();
void FireBoss2AimedStream10();
void MoveBoss2AimedStream10();
void DrawBoss2AimedStream11();
void FireBoss2AimedStream11();
void MoveBoss2AimedStream11();
void DrawBoss2AimedStream12();
void FireBoss2AimedStream12();
void MoveBoss2AimedStream12();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss2AimedFan1(int shot, int first);
void SpawnBoss2AimedFan2(int shot, int first);
void SpawnBoss2AimedFan3(int shot, int first);
void SpawnBoss2AimedFan4(int shot, int first);
void SpawnBoss2AimedFan5(int shot, int first);
void SpawnBoss2AimedFan6(int shot, int first);
void SpawnBoss2AimedFan7(int shot, int first);
// A ring shot turns by its own slot index: Spawn takes the slot alone.
void SpawnBoss2AimedRingLeft(int shot);
void SpawnBoss2AimedRingRight(int shot);
