/*
 * Binds each of AltBoss5's five arc-volley groups to four named operations: draw, spawn, schedule
 * and move. Each operation passes the group's constant row from alt_boss5_volleys.h to the
 * set-drop routine with the same verb. Only spawn takes arguments, and it hands its slot and first
 * values on to SpawnSetDrop unchanged.
 */
#include "stages/spare/alt_boss5_volleys.h"

// Volley 1 is the one built with InPlaceOrder and ArcFrom(110), while volleys 2 to 5 share
// kLargePieces and ArcFrom(60). All five still forward the same way.
void DrawAltBoss5ArcVolley1() { DrawSetDrops(kAltBoss5ArcVolley1); }
void SpawnAltBoss5ArcVolley1(int slot, int first) { SpawnSetDrop(kAltBoss5ArcVolley1, slot, first); }
void ScheduleAltBoss5ArcVolley1() { ScheduleSetDrops(kAltBoss5ArcVolley1); }
void MoveAltBoss5ArcVolley1() { MoveSetDrops(kAltBoss5ArcVolley1); }

void DrawAltBoss5ArcVolley2() { DrawSetDrops(kAltBoss5ArcVolley2); }
void SpawnAltBoss5ArcVolley2(int slot, int first) { SpawnSetDrop(kAltBoss5ArcVolley2, slot, first); }
void ScheduleAltBoss5ArcVolley2() { ScheduleSetDrops(kAltBoss5ArcVolley2); }
void MoveAltBoss5ArcVolley2() { MoveSetDrops(kAltBoss5ArcVolley2); }

void DrawAltBoss5ArcVolley3() { DrawSetDrops(kAltBoss5ArcVolley3); }
void SpawnAltBoss5ArcVolley3(int slot, int first) { SpawnSetDrop(kAltBoss5ArcVolley3, slot, first); }
void ScheduleAltBoss5ArcVolley3() { ScheduleSetDrops(kAltBoss5ArcVolley3); }
void MoveAltBoss5ArcVolley3() { MoveSetDrops(kAltBoss5ArcVolley3); }

void DrawAltBoss5ArcVolley4() { DrawSetDrops(kAltBoss5ArcVolley4); }
void SpawnAltBoss5ArcVolley4(int slot, int first) { SpawnSetDrop(kAltBoss5ArcVolley4, slot, first); }
void ScheduleAltBoss5ArcVolley4() { ScheduleSetDrops(kAltBoss5ArcVolley4); }
void MoveAltBoss5ArcVolley4() { MoveSetDrops(kAltBoss5ArcVolley4); }

void DrawAltBoss5ArcVolley5() { DrawSetDrops(kAltBoss5ArcVolley5); }
void SpawnAltBoss5ArcVolley5(int slot, int first) { SpawnSetDrop(kAltBoss5ArcVolley5, slot, first); }
void ScheduleAltBoss5ArcVolley5() { ScheduleSetDrops(kAltBoss5ArcVolley5); }
void MoveAltBoss5ArcVolley5() { MoveSetDrops(kAltBoss5ArcVolley5); }
