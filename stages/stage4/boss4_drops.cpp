/*
 * Binds each of the seven stage-4 arc-volley rows to named Draw, Spawn, Schedule and Move
 * functions, which pass the row to the shared set-drop routines. The boss phase puts Schedule in
 * its attack windows and runs Move then Draw from its per-frame shot list. Each volley's pieces
 * live in the pool its row names, so these functions hold nothing between calls.
 */
#include "stages/stage4/boss4_drops.h"

void DrawBoss4ArcVolley1() { DrawSetDrops(kBoss4ArcVolley1); }
void SpawnBoss4ArcVolley1(int slot, int first) { SpawnSetDrop(kBoss4ArcVolley1, slot, first); }
void ScheduleBoss4ArcVolley1() { ScheduleSetDrops(kBoss4ArcVolley1); }
// For volleys 1 and 4 to 7, the boss's extra-attack rows call Move a second time in a frame, which
// runs this same routine again on the same pool.
void MoveBoss4ArcVolley1() { MoveSetDrops(kBoss4ArcVolley1); }

void DrawBoss4ArcVolley2() { DrawSetDrops(kBoss4ArcVolley2); }
void SpawnBoss4ArcVolley2(int slot, int first) { SpawnSetDrop(kBoss4ArcVolley2, slot, first); }
void ScheduleBoss4ArcVolley2() { ScheduleSetDrops(kBoss4ArcVolley2); }
void MoveBoss4ArcVolley2() { MoveSetDrops(kBoss4ArcVolley2); }

void DrawBoss4ArcVolley3() { DrawSetDrops(kBoss4ArcVolley3); }
void SpawnBoss4ArcVolley3(int slot, int first) { SpawnSetDrop(kBoss4ArcVolley3, slot, first); }
void ScheduleBoss4ArcVolley3() { ScheduleSetDrops(kBoss4ArcVolley3); }
void MoveBoss4ArcVolley3() { MoveSetDrops(kBoss4ArcVolley3); }

void DrawBoss4ArcVolley4() { DrawSetDrops(kBoss4ArcVolley4); }
void SpawnBoss4ArcVolley4(int slot, int first) { SpawnSetDrop(kBoss4ArcVolley4, slot, first); }
void ScheduleBoss4ArcVolley4() { ScheduleSetDrops(kBoss4ArcVolley4); }
void MoveBoss4ArcVolley4() { MoveSetDrops(kBoss4ArcVolley4); }

void DrawBoss4ArcVolley5() { DrawSetDrops(kBoss4ArcVolley5); }
void SpawnBoss4ArcVolley5(int slot, int first) { SpawnSetDrop(kBoss4ArcVolley5, slot, first); }
void ScheduleBoss4ArcVolley5() { ScheduleSetDrops(kBoss4ArcVolley5); }
void MoveBoss4ArcVolley5() { MoveSetDrops(kBoss4ArcVolley5); }

void DrawBoss4ArcVolley6() { DrawSetDrops(kBoss4ArcVolley6); }
void SpawnBoss4ArcVolley6(int slot, int first) { SpawnSetDrop(kBoss4ArcVolley6, slot, first); }
void ScheduleBoss4ArcVolley6() { ScheduleSetDrops(kBoss4ArcVolley6); }
void MoveBoss4ArcVolley6() { MoveSetDrops(kBoss4ArcVolley6); }

void DrawBoss4ArcVolley7() { DrawSetDrops(kBoss4ArcVolley7); }
void SpawnBoss4ArcVolley7(int slot, int first) { SpawnSetDrop(kBoss4ArcVolley7, slot, first); }
void ScheduleBoss4ArcVolley7() { ScheduleSetDrops(kBoss4ArcVolley7); }
void MoveBoss4ArcVolley7() { MoveSetDrops(kBoss4ArcVolley7); }
