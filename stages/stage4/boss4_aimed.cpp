/*
 * Gives each of the stage-4 boss's four aimed fans a named draw, spawn, schedule and move
 * operation, each passing that fan's group row to the shared aimed-fan routine of the same role.
 * Fans 1 and 2 are seven-shot fans fired from (50, 80) and (210, 80) on kSevenBeat. Fans 3 and 4
 * are five-shot fans from (30, 130) and (330, 130) on kFiveBeat, with kHeadingFine.
 */
#include "stages/stage4/boss4_aimed.h"

void DrawBoss4AimedFan1() { DrawAimedFan(kBoss4AimedFan1); }
// Passes the caller's shot and first values straight through with the fan's group.
void SpawnBoss4AimedFan1(int shot, int first) { SpawnAimedFanShot(kBoss4AimedFan1, shot, first); }
void ScheduleBoss4AimedFan1() { ScheduleAimedFan(kBoss4AimedFan1); }
void MoveBoss4AimedFan1() { MoveAimedFan(kBoss4AimedFan1); }

void DrawBoss4AimedFan2() { DrawAimedFan(kBoss4AimedFan2); }
void SpawnBoss4AimedFan2(int shot, int first) { SpawnAimedFanShot(kBoss4AimedFan2, shot, first); }
void ScheduleBoss4AimedFan2() { ScheduleAimedFan(kBoss4AimedFan2); }
void MoveBoss4AimedFan2() { MoveAimedFan(kBoss4AimedFan2); }

void DrawBoss4AimedFan3() { DrawAimedFan(kBoss4AimedFan3); }
void SpawnBoss4AimedFan3(int shot, int first) { SpawnAimedFanShot(kBoss4AimedFan3, shot, first); }
void ScheduleBoss4AimedFan3() { ScheduleAimedFan(kBoss4AimedFan3); }
void MoveBoss4AimedFan3() { MoveAimedFan(kBoss4AimedFan3); }

void DrawBoss4AimedFan4() { DrawAimedFan(kBoss4AimedFan4); }
void SpawnBoss4AimedFan4(int shot, int first) { SpawnAimedFanShot(kBoss4AimedFan4, shot, first); }
void ScheduleBoss4AimedFan4() { ScheduleAimedFan(kBoss4AimedFan4); }
void MoveBoss4AimedFan4() { MoveAimedFan(kBoss4AimedFan4); }
