#include "stages/spare/alt_boss2_rings.h"

// A ring's Spawn needs no first slot: a ring turns each shot by its own slot.
void DrawAltBoss2AimedRingLeft() { DrawAimedFan(kAltBoss2AimedRingLeft); }
void SpawnAltBoss2AimedRingLeft(int slot) { SpawnAimedFanShot(kAltBoss2AimedRingLeft, slot, 0); }
void ScheduleAltBoss2AimedRingLeft() { ScheduleAimedFan(kAltBoss2AimedRingLeft); }
void MoveAltBoss2AimedRingLeft() { MoveAimedFan(kAltBoss2AimedRingLeft); }

void DrawAltBoss2AimedRingRight() { DrawAimedFan(kAltBoss2AimedRingRight); }
void SpawnAltBoss2AimedRingRight(int slot) { SpawnAimedFanShot(kAltBoss2AimedRingRight, slot, 0); }
void ScheduleAltBoss2AimedRingRight() { ScheduleAimedFan(kAltBoss2AimedRingRight); }
void MoveAltBoss2AimedRingRight() { MoveAimedFan(kAltBoss2AimedRingRight); }
