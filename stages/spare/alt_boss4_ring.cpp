#include "stages/spare/alt_boss4_ring.h"

// A ring's Spawn needs no first slot: a ring turns each shot by its own slot.
void DrawAltBoss4AimedRing() { DrawAimedFan(kAltBoss4AimedRing); }
void SpawnAltBoss4AimedRing(int slot) { SpawnAimedFanShot(kAltBoss4AimedRing, slot, 0); }
void ScheduleAltBoss4AimedRing() { ScheduleAimedFan(kAltBoss4AimedRing); }
void MoveAltBoss4AimedRing() { MoveAimedFan(kAltBoss4AimedRing); }
