// The stage-4 boss's aimed fans, one row each, and their named operations.
#pragma once

#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/shot_pictures.h"

namespace boss4 {

// Small shots aimed 20 px into the ship, each fan's turn added before the
// half-plane's pi.
constexpr FanGun FanGunAt(float x, float y) { return {BossOf(Boss4State), x, y, 20, TurnOrder::kBeforePi}; }

// The seven-shot fans' fifth key equals their wrap: slots 28 to 34 are never
// armed.
inline constexpr WaveCycle kSevenBeat = EveryStep(150, 30, 5);
inline constexpr WaveCycle kFiveBeat = {200, {20, 40, 90, 110, 160}};

}  // namespace boss4

inline constexpr AimedFanGroup kBoss4AimedFan1 =
    AimedFan<7>(Boss4AimedFan1Pool, Centred(7), boss4::FanGunAt(50, 80), 200, boss4::kSevenBeat, kVal20241Strip,
                DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7));
inline constexpr AimedFanGroup kBoss4AimedFan2 =
    AimedFan<7>(Boss4AimedFan2Pool, Centred(7), boss4::FanGunAt(210, 80), 200, boss4::kSevenBeat, kVal20241Strip,
                DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7));
inline constexpr AimedFanGroup kBoss4AimedFan3 =
    AimedFan<5>(Boss4AimedFan3Pool, Centred(5), boss4::FanGunAt(30, 130), 150, boss4::kFiveBeat, kVal20241Strip,
                DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7, kHeadingFine));
inline constexpr AimedFanGroup kBoss4AimedFan4 =
    AimedFan<5>(Boss4AimedFan4Pool, Centred(5), boss4::FanGunAt(330, 130), 150, boss4::kFiveBeat, kVal20241Strip,
                DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7, kHeadingFine));

void DrawBoss4AimedFan1();
void ScheduleBoss4AimedFan1();
void MoveBoss4AimedFan1();
void DrawBoss4AimedFan2();
void ScheduleBoss4AimedFan2();
void MoveBoss4AimedFan2();
void DrawBoss4AimedFan3();
void ScheduleBoss4AimedFan3();
void MoveBoss4AimedFan3();
void DrawBoss4AimedFan4();
void ScheduleBoss4AimedFan4();
void MoveBoss4AimedFan4();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss4AimedFan1(int shot, int first);
void SpawnBoss4AimedFan2(int shot, int first);
void SpawnBoss4AimedFan3(int shot, int first);
void SpawnBoss4AimedFan4(int shot, int first);
