// The stage-5 boss's aimed rings, one row each, and their named operations.
// Ring 2 is called by no script.
#pragma once

#include "enemies/bosses/boss5_state.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/shot_pictures.h"

namespace boss5 {

// Rings of small shots aimed 20 px into the ship, the turn added before the
// half-plane's pi; they leave 20 px out and park at a random frame.
constexpr FanGun RingGunAt(float y) { return {BossOf(Boss5State), 220, y, 20, TurnOrder::kBeforePi}; }
inline constexpr ShotRules kRingRules = FanRules(20, 10, 20, kFrameRandom10);

}  // namespace boss5

// Ring 4's last key equals its wrap: its slots 270 to 299 are never armed.
inline constexpr AimedFanGroup kBoss5AimedRing1 =
    AimedRing<20>(Boss5AimedRing1Pool, boss5::RingGunAt(220), 140, EveryStep(340, 30, 10), kVal20241Strip,
                  DrawnSlots::kAll, boss5::kRingRules);
inline constexpr AimedFanGroup kBoss5AimedRing2 =
    AimedRing<30>(Boss5AimedRing2Pool, boss5::RingGunAt(220), 120, EveryStep(340, 30, 10), kVal20241Strip,
                  DrawnSlots::kAll, boss5::kRingRules);
inline constexpr AimedFanGroup kBoss5AimedRing3 =
    AimedRing<20>(Boss5AimedRing3Pool, boss5::RingGunAt(220), 140, EveryStep(1000, 10, 10), kVal20241Strip,
                  DrawnSlots::kAll, boss5::kRingRules);
inline constexpr AimedFanGroup kBoss5AimedRing4 =
    AimedRing<30>(Boss5AimedRing4Pool, boss5::RingGunAt(220), 120, EveryStep(100, 10, 10), kVal20241Strip,
                  DrawnSlots::kAll, boss5::kRingRules);
inline constexpr AimedFanGroup kBoss5AimedRing5 =
    AimedRing<30>(Boss5AimedRing5Pool, boss5::RingGunAt(180), 100, EveryStep(340, 30, 10), kVal20241Strip,
                  DrawnSlots::kAll, boss5::kRingRules);

void DrawBoss5AimedRing1();
void ScheduleBoss5AimedRing1();
void MoveBoss5AimedRing1();
void DrawBoss5AimedRing3();
void ScheduleBoss5AimedRing3();
void MoveBoss5AimedRing3();
void DrawBoss5AimedRing4();
void ScheduleBoss5AimedRing4();
void MoveBoss5AimedRing4();
void DrawBoss5AimedRing5();
void ScheduleBoss5AimedRing5();
void MoveBoss5AimedRing5();

// Unwired: nothing in play calls these; they complete their groups' named operations.
// A ring shot turns by its own slot index: Spawn takes the slot alone.
void SpawnBoss5AimedRing1(int shot);
void DrawBoss5AimedRing2();
void SpawnBoss5AimedRing2(int shot);
void ScheduleBoss5AimedRing2();
void MoveBoss5AimedRing2();
void SpawnBoss5AimedRing3(int shot);
void SpawnBoss5AimedRing4(int shot);
void SpawnBoss5AimedRing5(int shot);
