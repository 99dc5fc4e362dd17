/*
 * Gives each of the ten stage-3 falling sets, three twin drops and seven arc volleys, its draw,
 * spawn, schedule and move entry points. Each entry point forwards its row to the shared set-drop
 * routine. Twin drops and arc volleys use the same four routines and differ only in their row:
 * twin rows hold 2 shots a set and arc rows hold 5.
 */
#include "stages/stage3/boss3_drops.h"

void DrawBoss3TwinDrop1() { DrawSetDrops(kBoss3TwinDrop1); }
// Slot and first pass to SpawnSetDrop unchanged; what first selects is left to that routine.
void SpawnBoss3TwinDrop1(int slot, int first) { SpawnSetDrop(kBoss3TwinDrop1, slot, first); }
void ScheduleBoss3TwinDrop1() { ScheduleSetDrops(kBoss3TwinDrop1); }
void MoveBoss3TwinDrop1() { MoveSetDrops(kBoss3TwinDrop1); }

void DrawBoss3TwinDrop2() { DrawSetDrops(kBoss3TwinDrop2); }
void SpawnBoss3TwinDrop2(int slot, int first) { SpawnSetDrop(kBoss3TwinDrop2, slot, first); }
void ScheduleBoss3TwinDrop2() { ScheduleSetDrops(kBoss3TwinDrop2); }
void MoveBoss3TwinDrop2() { MoveSetDrops(kBoss3TwinDrop2); }

void DrawBoss3TwinDrop3() { DrawSetDrops(kBoss3TwinDrop3); }
void SpawnBoss3TwinDrop3(int slot, int first) { SpawnSetDrop(kBoss3TwinDrop3, slot, first); }
void ScheduleBoss3TwinDrop3() { ScheduleSetDrops(kBoss3TwinDrop3); }
void MoveBoss3TwinDrop3() { MoveSetDrops(kBoss3TwinDrop3); }

// Arc volley 1 is the only volley with its own inline beat; the other volleys take FivePairRuns,
// ThreeRuns or KeysEvery beats in their rows.
void DrawBoss3ArcVolley1() { DrawSetDrops(kBoss3ArcVolley1); }
void SpawnBoss3ArcVolley1(int slot, int first) { SpawnSetDrop(kBoss3ArcVolley1, slot, first); }
void ScheduleBoss3ArcVolley1() { ScheduleSetDrops(kBoss3ArcVolley1); }
void MoveBoss3ArcVolley1() { MoveSetDrops(kBoss3ArcVolley1); }

// Volleys 2 and 3 are mirrors. Apart from their pools, their rows differ only in x (180 against
// 240) and in the sign of SlidingOpen's second argument.
void DrawBoss3ArcVolley2() { DrawSetDrops(kBoss3ArcVolley2); }
void SpawnBoss3ArcVolley2(int slot, int first) { SpawnSetDrop(kBoss3ArcVolley2, slot, first); }
void ScheduleBoss3ArcVolley2() { ScheduleSetDrops(kBoss3ArcVolley2); }
void MoveBoss3ArcVolley2() { MoveSetDrops(kBoss3ArcVolley2); }

void DrawBoss3ArcVolley3() { DrawSetDrops(kBoss3ArcVolley3); }
void SpawnBoss3ArcVolley3(int slot, int first) { SpawnSetDrop(kBoss3ArcVolley3, slot, first); }
void ScheduleBoss3ArcVolley3() { ScheduleSetDrops(kBoss3ArcVolley3); }
void MoveBoss3ArcVolley3() { MoveSetDrops(kBoss3ArcVolley3); }

// Volleys 4 and 5 likewise differ only in pool, in x (150 against 270) and in SlidingOpen(110, 90)
// against SlidingOpen(110, -90).
void DrawBoss3ArcVolley4() { DrawSetDrops(kBoss3ArcVolley4); }
void SpawnBoss3ArcVolley4(int slot, int first) { SpawnSetDrop(kBoss3ArcVolley4, slot, first); }
void ScheduleBoss3ArcVolley4() { ScheduleSetDrops(kBoss3ArcVolley4); }
void MoveBoss3ArcVolley4() { MoveSetDrops(kBoss3ArcVolley4); }

void DrawBoss3ArcVolley5() { DrawSetDrops(kBoss3ArcVolley5); }
void SpawnBoss3ArcVolley5(int slot, int first) { SpawnSetDrop(kBoss3ArcVolley5, slot, first); }
void ScheduleBoss3ArcVolley5() { ScheduleSetDrops(kBoss3ArcVolley5); }
void MoveBoss3ArcVolley5() { MoveSetDrops(kBoss3ArcVolley5); }

// Volleys 6 and 7 differ only in pool and x (90 against 330); both pass SlidingOpen(280, 0).
void DrawBoss3ArcVolley6() { DrawSetDrops(kBoss3ArcVolley6); }
void SpawnBoss3ArcVolley6(int slot, int first) { SpawnSetDrop(kBoss3ArcVolley6, slot, first); }
void ScheduleBoss3ArcVolley6() { ScheduleSetDrops(kBoss3ArcVolley6); }
void MoveBoss3ArcVolley6() { MoveSetDrops(kBoss3ArcVolley6); }

void DrawBoss3ArcVolley7() { DrawSetDrops(kBoss3ArcVolley7); }
void SpawnBoss3ArcVolley7(int slot, int first) { SpawnSetDrop(kBoss3ArcVolley7, slot, first); }
void ScheduleBoss3ArcVolley7() { ScheduleSetDrops(kBoss3ArcVolley7); }
void MoveBoss3ArcVolley7() { MoveSetDrops(kBoss3ArcVolley7); }
