/*
 * Gives each of AltBoss4's nine falling-set rows four named operations: Draw, Spawn, Schedule and
 * Move. The rows are two twin drops, five arc volleys and two wide volleys. Each operation is one
 * call that passes the header's row to the shared set-drop routine of that verb, so all timing,
 * placement and look live in the rows.
 */
#include "stages/spare/alt_boss4_drops.h"

void DrawAltBoss4TwinDropInner() { DrawSetDrops(kAltBoss4TwinDropInner); }
// Spawn forwards slot and first as given, unlike the ring's Spawn, which fixes first at 0.
void SpawnAltBoss4TwinDropInner(int slot, int first) { SpawnSetDrop(kAltBoss4TwinDropInner, slot, first); }
void ScheduleAltBoss4TwinDropInner() { ScheduleSetDrops(kAltBoss4TwinDropInner); }
void MoveAltBoss4TwinDropInner() { MoveSetDrops(kAltBoss4TwinDropInner); }

// The outer pair differs from the inner only in its row. Its pieces sit at 70 and 350 instead of
// 110 and 310, with 180 instead of 200 as PairAt's third number.
void DrawAltBoss4TwinDropOuter() { DrawSetDrops(kAltBoss4TwinDropOuter); }
void SpawnAltBoss4TwinDropOuter(int slot, int first) { SpawnSetDrop(kAltBoss4TwinDropOuter, slot, first); }
void ScheduleAltBoss4TwinDropOuter() { ScheduleSetDrops(kAltBoss4TwinDropOuter); }
void MoveAltBoss4TwinDropOuter() { MoveSetDrops(kAltBoss4TwinDropOuter); }

// Volley 1 is the only small arc volley and is drawn in place from the strip. Volleys 2 to 5 share
// the large, one-cell-per-piece look.
void DrawAltBoss4ArcVolley1() { DrawSetDrops(kAltBoss4ArcVolley1); }
void SpawnAltBoss4ArcVolley1(int slot, int first) { SpawnSetDrop(kAltBoss4ArcVolley1, slot, first); }
void ScheduleAltBoss4ArcVolley1() { ScheduleSetDrops(kAltBoss4ArcVolley1); }
void MoveAltBoss4ArcVolley1() { MoveSetDrops(kAltBoss4ArcVolley1); }

void DrawAltBoss4ArcVolley2() { DrawSetDrops(kAltBoss4ArcVolley2); }
void SpawnAltBoss4ArcVolley2(int slot, int first) { SpawnSetDrop(kAltBoss4ArcVolley2, slot, first); }
void ScheduleAltBoss4ArcVolley2() { ScheduleSetDrops(kAltBoss4ArcVolley2); }
void MoveAltBoss4ArcVolley2() { MoveSetDrops(kAltBoss4ArcVolley2); }

void DrawAltBoss4ArcVolley3() { DrawSetDrops(kAltBoss4ArcVolley3); }
void SpawnAltBoss4ArcVolley3(int slot, int first) { SpawnSetDrop(kAltBoss4ArcVolley3, slot, first); }
void ScheduleAltBoss4ArcVolley3() { ScheduleSetDrops(kAltBoss4ArcVolley3); }
void MoveAltBoss4ArcVolley3() { MoveSetDrops(kAltBoss4ArcVolley3); }

void DrawAltBoss4ArcVolley4() { DrawSetDrops(kAltBoss4ArcVolley4); }
void SpawnAltBoss4ArcVolley4(int slot, int first) { SpawnSetDrop(kAltBoss4ArcVolley4, slot, first); }
void ScheduleAltBoss4ArcVolley4() { ScheduleSetDrops(kAltBoss4ArcVolley4); }
void MoveAltBoss4ArcVolley4() { MoveSetDrops(kAltBoss4ArcVolley4); }

void DrawAltBoss4ArcVolley5() { DrawSetDrops(kAltBoss4ArcVolley5); }
void SpawnAltBoss4ArcVolley5(int slot, int first) { SpawnSetDrop(kAltBoss4ArcVolley5, slot, first); }
void ScheduleAltBoss4ArcVolley5() { ScheduleSetDrops(kAltBoss4ArcVolley5); }
void MoveAltBoss4ArcVolley5() { MoveSetDrops(kAltBoss4ArcVolley5); }

// The wide pair differs only in x lists and opening drifts. The left volley opens with the ±40
// drift and the right with ±20.
void DrawAltBoss4WideArcVolleyLeft() { DrawSetDrops(kAltBoss4WideArcVolleyLeft); }
void SpawnAltBoss4WideArcVolleyLeft(int slot, int first) { SpawnSetDrop(kAltBoss4WideArcVolleyLeft, slot, first); }
void ScheduleAltBoss4WideArcVolleyLeft() { ScheduleSetDrops(kAltBoss4WideArcVolleyLeft); }
void MoveAltBoss4WideArcVolleyLeft() { MoveSetDrops(kAltBoss4WideArcVolleyLeft); }

void DrawAltBoss4WideArcVolleyRight() { DrawSetDrops(kAltBoss4WideArcVolleyRight); }
void SpawnAltBoss4WideArcVolleyRight(int slot, int first) { SpawnSetDrop(kAltBoss4WideArcVolleyRight, slot, first); }
void ScheduleAltBoss4WideArcVolleyRight() { ScheduleSetDrops(kAltBoss4WideArcVolleyRight); }
void MoveAltBoss4WideArcVolleyRight() { MoveSetDrops(kAltBoss4WideArcVolleyRight); }
