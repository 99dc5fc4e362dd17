// The spare boss AltBoss4's aimed ring, its row and its named operations:
// rings of 30 in two runs per cycle of 390 calls.
#pragma once

#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/shot_pictures.h"

inline constexpr AimedFanGroup kAltBoss4AimedRing =
    AimedRing<30>(AltBoss4AimedRingPool, {BossOf(AltBoss4State), 220, 190, 20, TurnOrder::kBeforePi}, 100,
                  {390, {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}}, kVal20241Strip, DrawnSlots::kAll,
                  FanRules(20, 10, 20, kFrameRandom10, kHeadingFine));

void DrawAltBoss4AimedRing();
void ScheduleAltBoss4AimedRing();
void MoveAltBoss4AimedRing();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnAltBoss4AimedRing(int slot);
