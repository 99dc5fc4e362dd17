// The stage-1 boss's aimed patterns: its ten aimed columns, four aimed fans
// and the gun volley, one row each, and their named operations.
#pragma once

#include <cstddef>

#include "enemies/bosses/boss1_state.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/gun_volley.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss1 {

// Every column is a line of five from a gun 100 below the boss's top edge,
// the turned ones turned before the half-plane's pi, so that +18 degrees
// turns clockwise on whichever side the ship is. A column flies until its
// slowest shot has left, is drawn whole, leaves at the screen's right edge
// and outlives the bomb.
inline constexpr double kColumnTurn = kPi / 10;  // 18 degrees
template <std::size_t S>
constexpr AimedStreamGroup Column(AimedShotRecord (&shots)[S], float x, float aimOffset, double turn,
                                  ShotPicture picture) {
  return SingleLine(shots, {BossOf(Boss1State), 0, x, 100, aimOffset, turn, TurnOrder::kBeforePi},
                    {{260, 280, 300, 320, 340}}, LineFreeing::kWholeLine, FreedShots::kParked, picture,
                    DrawnSlots::kAll, RightEdge::kScreen, OnBomb::kKeep, kFrameRandom10);
}

// The fans leave guns near the boss's middle, 130 below its top edge.
constexpr FanGun FanGunAt(float x, float aimOffset) {
  return {BossOf(Boss1State), x, 130, aimOffset, TurnOrder::kAfterPi};
}

inline constexpr GunPoint kVolleyGuns[] = {{150, 100}, {270, 100}, {90, 150}, {330, 150}};
inline constexpr int kVolleyKeys[] = {100, 200, 300, 440, 500};

}  // namespace boss1

// Aimed columns: pool, gun x, aim offset, turn, picture.
inline constexpr AimedStreamGroup kBoss1AimedStream1 = boss1::Column(Boss1AimedStream1Pool, 90, 20, 0, kVal201Strip);
inline constexpr AimedStreamGroup kBoss1AimedStream2 = boss1::Column(Boss1AimedStream2Pool, 330, 20, 0, kVal201Strip);
inline constexpr AimedStreamGroup kBoss1AimedStream3 =
    boss1::Column(Boss1AimedStream3Pool, 85, 15, +boss1::kColumnTurn, kVall301Shot);
inline constexpr AimedStreamGroup kBoss1AimedStream4 = boss1::Column(Boss1AimedStream4Pool, 85, 9, 0, kVall301Shot);
inline constexpr AimedStreamGroup kBoss1AimedStream5 =
    boss1::Column(Boss1AimedStream5Pool, 85, 9, -boss1::kColumnTurn, kVall301Shot);
inline constexpr AimedStreamGroup kBoss1AimedStream6 =
    boss1::Column(Boss1AimedStream6Pool, 325, 15, +boss1::kColumnTurn, kVall301Shot);
inline constexpr AimedStreamGroup kBoss1AimedStream7 = boss1::Column(Boss1AimedStream7Pool, 325, 15, 0, kVall301Shot);
inline constexpr AimedStreamGroup kBoss1AimedStream8 =
    boss1::Column(Boss1AimedStream8Pool, 325, 15, -boss1::kColumnTurn, kVall301Shot);
inline constexpr AimedStreamGroup kBoss1AimedStream9 = boss1::Column(Boss1AimedStream9Pool, 105, 15, 0, kVall301Shot);
inline constexpr AimedStreamGroup kBoss1AimedStream10 = boss1::Column(Boss1AimedStream10Pool, 305, 15, 0, kVall301Shot);

// The fifth key of fan 3 equals its wrap: its slots 28 to 34 are never armed.
inline constexpr AimedFanGroup kBoss1AimedFan1 =
    AimedFan<5>(Boss1AimedFan1Pool, Centred(5), boss1::FanGunAt(200, 10), 220, EveryStep(260, 40, 5),
                Still(ImgVal40l, 39, 39), DrawnSlots::kAll, FanRules(40, -10, 0, kFrameRandom7));
inline constexpr AimedFanGroup kBoss1AimedFan2 =
    AimedFan<5>(Boss1AimedFan2Pool, Centred(5), boss1::FanGunAt(210, 20), 220, EveryStep(260, 40, 5), kVal20241Strip,
                DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7));
inline constexpr AimedFanGroup kBoss1AimedFan3 =
    AimedFan<7>(Boss1AimedFan3Pool, Centred(7), boss1::FanGunAt(210, 20), 200, EveryStep(150, 30, 5), kVall20Shot,
                DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7));
inline constexpr AimedFanGroup kBoss1AimedFan4 =
    AimedFan<7>(Boss1AimedFan4Pool, Centred(7), boss1::FanGunAt(210, 20), 200, EveryStep(130, 20, 5), kVal20241Strip,
                DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7));

inline constexpr GunVolleyGroup kBoss1GunVolley = GunVolleys<4>(
    Boss1GunVolleyPool, BossOf(Boss1State), boss1::kVolleyGuns, 630, boss1::kVolleyKeys, FallFrom(180, 30), 20,
    kVall20Shot, {LeavesAnySide(20, RightEdge::kScreen), {10, 30, 20, 30}, OnBomb::kClear, kFrameRandom7});

void FireBoss1AimedStream1();
void MoveBoss1AimedStream1();
void DrawBoss1AimedStream1();
void FireBoss1AimedStream2();
void MoveBoss1AimedStream2();
void DrawBoss1AimedStream2();
void FireBoss1AimedStream3();
void MoveBoss1AimedStream3();
void DrawBoss1AimedStream3();
void FireBoss1AimedStream4();
void MoveBoss1AimedStream4();
void DrawBoss1AimedStream4();
void FireBoss1AimedStream5();
void MoveBoss1AimedStream5();
void DrawBoss1AimedStream5();
void FireBoss1AimedStream6();
void MoveBoss1AimedStream6();
void DrawBoss1AimedStream6();
void FireBoss1AimedStream7();
void MoveBoss1AimedStream7();
void DrawBoss1AimedStream7();
void FireBoss1AimedStream8();
void MoveBoss1AimedStream8();
void DrawBoss1AimedStream8();
void FireBoss1AimedStream9();
void MoveBoss1AimedStream9();
void DrawBoss1AimedStream9();
void FireBoss1AimedStream10();
void MoveBoss1AimedStream10();
void DrawBoss1AimedStream10();

void DrawBoss1AimedFan1();
void ScheduleBoss1AimedFan1();
void MoveBoss1AimedFan1();
void DrawBoss1AimedFan2();
void ScheduleBoss1AimedFan2();
void MoveBoss1AimedFan2();
void DrawBoss1AimedFan3();
void ScheduleBoss1AimedFan3();
void MoveBoss1AimedFan3();
void DrawBoss1AimedFan4();
void ScheduleBoss1AimedFan4();
void MoveBoss1AimedFan4();

void DrawBoss1GunVolley();
void MoveBoss1GunVolley();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss1AimedFan1(int shot, int first);
void SpawnBoss1AimedFan2(int shot, int first);
void SpawnBoss1AimedFan3(int shot, int first);
void SpawnBoss1AimedFan4(int shot, int first);
void ScheduleBoss1GunVolley();
