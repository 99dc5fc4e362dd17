/*
 * Gives each of the five aimed-ring rows from the header its Draw, Spawn, Schedule and Move, each
 * a single call that passes the row to the shared aimed-fan routine. The rows hold all per-ring
 * data, so these functions keep no state and differ only in the constant they pass; a ring's gun,
 * timing or rules are changed in its row, not here.
 */
#include "stages/stage5/boss5_aimed.h"

void DrawBoss5AimedRing1() { DrawAimedFan(kBoss5AimedRing1); }
// Every ring's Spawn passes a fixed 0 as the last argument, so the caller gives only the slot
// index.
void SpawnBoss5AimedRing1(int shot) { SpawnAimedFanShot(kBoss5AimedRing1, shot, 0); }
void ScheduleBoss5AimedRing1() { ScheduleAimedFan(kBoss5AimedRing1); }
void MoveBoss5AimedRing1() { MoveAimedFan(kBoss5AimedRing1); }

void DrawBoss5AimedRing2() { DrawAimedFan(kBoss5AimedRing2); }
void SpawnBoss5AimedRing2(int shot) { SpawnAimedFanShot(kBoss5AimedRing2, shot, 0); }
void ScheduleBoss5AimedRing2() { ScheduleAimedFan(kBoss5AimedRing2); }
void MoveBoss5AimedRing2() { MoveAimedFan(kBoss5AimedRing2); }

void DrawBoss5AimedRing3() { DrawAimedFan(kBoss5AimedRing3); }
void SpawnBoss5AimedRing3(int shot) { SpawnAimedFanShot(kBoss5AimedRing3, shot, 0); }
void ScheduleBoss5AimedRing3() { ScheduleAimedFan(kBoss5AimedRing3); }
void MoveBoss5AimedRing3() { MoveAimedFan(kBoss5AimedRing3); }

void DrawBoss5AimedRing4() { DrawAimedFan(kBoss5AimedRing4); }
void SpawnBoss5AimedRing4(int shot) { SpawnAimedFanShot(kBoss5AimedRing4, shot, 0); }
void ScheduleBoss5AimedRing4() { ScheduleAimedFan(kBoss5AimedRing4); }
void MoveBoss5AimedRing4() { MoveAimedFan(kBoss5AimedRing4); }

void DrawBoss5AimedRing5() { DrawAimedFan(kBoss5AimedRing5); }
void SpawnBoss5AimedRing5(int shot) { SpawnAimedFanShot(kBoss5AimedRing5, shot, 0); }
void ScheduleBoss5AimedRing5() { ScheduleAimedFan(kBoss5AimedRing5); }
void MoveBoss5AimedRing5() { MoveAimedFan(kBoss5AimedRing5); }
