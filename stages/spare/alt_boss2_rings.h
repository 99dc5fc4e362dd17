// The spare boss AltBoss2's two aimed rings, one row each, and their named
// operations. Its script moves and draws them but never schedules them.
#pragma once

#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/shot_pictures.h"

namespace alt_boss2 {

// Rings of small shots aimed at the ship's corner + 20, the ring's turn added
// before the half-plane's pi; six rings, 20 calls apart, in every 140.
constexpr FanGun RingGunAt(float x) { return {BossOf(AltBoss2State), x, 130, 20, TurnOrder::kBeforePi}; }
inline constexpr WaveCycle kRingBeat = EveryStep(140, 20, 6);

}  // namespace alt_boss2

inline constexpr AimedFanGroup kAltBoss2AimedRingLeft =
    AimedRing<12>(AltBoss2AimedRingLeftPool, alt_boss2::RingGunAt(110), 140, alt_boss2::kRingBeat, kVal20241Strip,
                  DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom10));
inline constexpr AimedFanGroup kAltBoss2AimedRingRight =
    AimedRing<12>(AltBoss2AimedRingRightPool, alt_boss2::RingGunAt(310), 140, alt_boss2::kRingBeat, kVal20241Strip,
                  DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom10));

void DrawAltBoss2AimedRingLeft();
void MoveAltBoss2AimedRingLeft();
void DrawAltBoss2AimedRingRight();
void MoveAltBoss2AimedRingRight();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnAltBoss2AimedRingLeft(int slot);
void ScheduleAltBoss2AimedRingLeft();
void SpawnAltBoss2AimedRingRight(int slot);
void ScheduleAltBoss2AimedRingRight();
