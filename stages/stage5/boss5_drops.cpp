/*
 * Gives the two twin-drop rows and five arc-volley rows from the header their Draw, Spawn,
 * Schedule and Move, each passing its row to the shared set-drop routines. These are the same four
 * routines the falling blocks use, so pairs and volleys differ only through each row's beat,
 * motion, picture and rules. Spawn forwards slot and first unchanged, and no function keeps state
 * of its own.
 */
#include "stages/stage5/boss5_drops.h"

void DrawBoss5TwinDropInner() { DrawSetDrops(kBoss5TwinDropInner); }
void SpawnBoss5TwinDropInner(int slot, int first) { SpawnSetDrop(kBoss5TwinDropInner, slot, first); }
void ScheduleBoss5TwinDropInner() { ScheduleSetDrops(kBoss5TwinDropInner); }
void MoveBoss5TwinDropInner() { MoveSetDrops(kBoss5TwinDropInner); }

void DrawBoss5TwinDropOuter() { DrawSetDrops(kBoss5TwinDropOuter); }
void SpawnBoss5TwinDropOuter(int slot, int first) { SpawnSetDrop(kBoss5TwinDropOuter, slot, first); }
void ScheduleBoss5TwinDropOuter() { ScheduleSetDrops(kBoss5TwinDropOuter); }
void MoveBoss5TwinDropOuter() { MoveSetDrops(kBoss5TwinDropOuter); }

// Volleys 1 to 3 pass 30 to KeysEvery and volleys 4 and 5 pass 80; any timing change belongs in
// those rows, not in these wrappers.
void DrawBoss5ArcVolley1() { DrawSetDrops(kBoss5ArcVolley1); }
void SpawnBoss5ArcVolley1(int slot, int first) { SpawnSetDrop(kBoss5ArcVolley1, slot, first); }
void ScheduleBoss5ArcVolley1() { ScheduleSetDrops(kBoss5ArcVolley1); }
void MoveBoss5ArcVolley1() { MoveSetDrops(kBoss5ArcVolley1); }

void DrawBoss5ArcVolley2() { DrawSetDrops(kBoss5ArcVolley2); }
void SpawnBoss5ArcVolley2(int slot, int first) { SpawnSetDrop(kBoss5ArcVolley2, slot, first); }
void ScheduleBoss5ArcVolley2() { ScheduleSetDrops(kBoss5ArcVolley2); }
void MoveBoss5ArcVolley2() { MoveSetDrops(kBoss5ArcVolley2); }

void DrawBoss5ArcVolley3() { DrawSetDrops(kBoss5ArcVolley3); }
void SpawnBoss5ArcVolley3(int slot, int first) { SpawnSetDrop(kBoss5ArcVolley3, slot, first); }
void ScheduleBoss5ArcVolley3() { ScheduleSetDrops(kBoss5ArcVolley3); }
void MoveBoss5ArcVolley3() { MoveSetDrops(kBoss5ArcVolley3); }

void DrawBoss5ArcVolley4() { DrawSetDrops(kBoss5ArcVolley4); }
void SpawnBoss5ArcVolley4(int slot, int first) { SpawnSetDrop(kBoss5ArcVolley4, slot, first); }
void ScheduleBoss5ArcVolley4() { ScheduleSetDrops(kBoss5ArcVolley4); }
void MoveBoss5ArcVolley4() { MoveSetDrops(kBoss5ArcVolley4); }

void DrawBoss5ArcVolley5() { DrawSetDrops(kBoss5ArcVolley5); }
void SpawnBoss5ArcVolley5(int slot, int first) { SpawnSetDrop(kBoss5ArcVolley5, slot, first); }
void ScheduleBoss5ArcVolley5() { ScheduleSetDrops(kBoss5ArcVolley5); }
void MoveBoss5ArcVolley5() { MoveSetDrops(kBoss5ArcVolley5); }
