/*
 * Gives each of the boss's five arc-volley rows four named operations, Draw, Spawn, Schedule and
 * Move. Each forwards its row to the shared set-drop routine of that verb. All behaviour comes
 * from the row in the header, and these bodies differ only in which row they pass.
 */
#include "stages/spare/alt_boss2_volleys.h"

void DrawAltBoss2ArcVolley1() { DrawSetDrops(kAltBoss2ArcVolley1); }
// Spawn passes slot and first through unchanged, while a ring's Spawn fixes first at 0. The other
// four volleys' Spawn functions do the same.
void SpawnAltBoss2ArcVolley1(int slot, int first) { SpawnSetDrop(kAltBoss2ArcVolley1, slot, first); }
void ScheduleAltBoss2ArcVolley1() { ScheduleSetDrops(kAltBoss2ArcVolley1); }
void MoveAltBoss2ArcVolley1() { MoveSetDrops(kAltBoss2ArcVolley1); }

void DrawAltBoss2ArcVolley2() { DrawSetDrops(kAltBoss2ArcVolley2); }
void SpawnAltBoss2ArcVolley2(int slot, int first) { SpawnSetDrop(kAltBoss2ArcVolley2, slot, first); }
void ScheduleAltBoss2ArcVolley2() { ScheduleSetDrops(kAltBoss2ArcVolley2); }
void MoveAltBoss2ArcVolley2() { MoveSetDrops(kAltBoss2ArcVolley2); }

void DrawAltBoss2ArcVolley3() { DrawSetDrops(kAltBoss2ArcVolley3); }
void SpawnAltBoss2ArcVolley3(int slot, int first) { SpawnSetDrop(kAltBoss2ArcVolley3, slot, first); }
void ScheduleAltBoss2ArcVolley3() { ScheduleSetDrops(kAltBoss2ArcVolley3); }
void MoveAltBoss2ArcVolley3() { MoveSetDrops(kAltBoss2ArcVolley3); }

void DrawAltBoss2ArcVolley4() { DrawSetDrops(kAltBoss2ArcVolley4); }
void SpawnAltBoss2ArcVolley4(int slot, int first) { SpawnSetDrop(kAltBoss2ArcVolley4, slot, first); }
void ScheduleAltBoss2ArcVolley4() { ScheduleSetDrops(kAltBoss2ArcVolley4); }
void MoveAltBoss2ArcVolley4() { MoveSetDrops(kAltBoss2ArcVolley4); }

void DrawAltBoss2ArcVolley5() { DrawSetDrops(kAltBoss2ArcVolley5); }
void SpawnAltBoss2ArcVolley5(int slot, int first) { SpawnSetDrop(kAltBoss2ArcVolley5, slot, first); }
void ScheduleAltBoss2ArcVolley5() { ScheduleSetDrops(kAltBoss2ArcVolley5); }
void MoveAltBoss2ArcVolley5() { MoveSetDrops(kAltBoss2ArcVolley5); }
