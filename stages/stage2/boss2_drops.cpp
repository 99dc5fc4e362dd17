/*
 * Gives each of the stage-2 boss's thirteen drop rows from its header its named Draw, Spawn,
 * Schedule and Move. Each is one line that forwards to the shared set-drop routine with the row's
 * constant; the falling blocks use the same routines. These functions hold no state, so any change
 * to a drop's place, beat or picture belongs in its row. Spawn passes its slot and first value
 * through as they come.
 */
#include "stages/stage2/boss2_drops.h"

// The three twin drops come first (inner, outer, then mid), each with its own row and its own four
// operations.
void DrawBoss2TwinDropInner() { DrawSetDrops(kBoss2TwinDropInner); }
void SpawnBoss2TwinDropInner(int slot, int first) { SpawnSetDrop(kBoss2TwinDropInner, slot, first); }
void ScheduleBoss2TwinDropInner() { ScheduleSetDrops(kBoss2TwinDropInner); }
void MoveBoss2TwinDropInner() { MoveSetDrops(kBoss2TwinDropInner); }

void DrawBoss2TwinDropOuter() { DrawSetDrops(kBoss2TwinDropOuter); }
void SpawnBoss2TwinDropOuter(int slot, int first) { SpawnSetDrop(kBoss2TwinDropOuter, slot, first); }
void ScheduleBoss2TwinDropOuter() { ScheduleSetDrops(kBoss2TwinDropOuter); }
void MoveBoss2TwinDropOuter() { MoveSetDrops(kBoss2TwinDropOuter); }

void DrawBoss2TwinDropMid() { DrawSetDrops(kBoss2TwinDropMid); }
void SpawnBoss2TwinDropMid(int slot, int first) { SpawnSetDrop(kBoss2TwinDropMid, slot, first); }
void ScheduleBoss2TwinDropMid() { ScheduleSetDrops(kBoss2TwinDropMid); }
void MoveBoss2TwinDropMid() { MoveSetDrops(kBoss2TwinDropMid); }

// The split drop stands alone between the twin and trio groups.
void DrawBoss2SplitDrop() { DrawSetDrops(kBoss2SplitDrop); }
void SpawnBoss2SplitDrop(int slot, int first) { SpawnSetDrop(kBoss2SplitDrop, slot, first); }
void ScheduleBoss2SplitDrop() { ScheduleSetDrops(kBoss2SplitDrop); }
void MoveBoss2SplitDrop() { MoveSetDrops(kBoss2SplitDrop); }

// The trio drops come as a left and right pair.
void DrawBoss2TrioDropLeft() { DrawSetDrops(kBoss2TrioDropLeft); }
void SpawnBoss2TrioDropLeft(int slot, int first) { SpawnSetDrop(kBoss2TrioDropLeft, slot, first); }
void ScheduleBoss2TrioDropLeft() { ScheduleSetDrops(kBoss2TrioDropLeft); }
void MoveBoss2TrioDropLeft() { MoveSetDrops(kBoss2TrioDropLeft); }

void DrawBoss2TrioDropRight() { DrawSetDrops(kBoss2TrioDropRight); }
void SpawnBoss2TrioDropRight(int slot, int first) { SpawnSetDrop(kBoss2TrioDropRight, slot, first); }
void ScheduleBoss2TrioDropRight() { ScheduleSetDrops(kBoss2TrioDropRight); }
void MoveBoss2TrioDropRight() { MoveSetDrops(kBoss2TrioDropRight); }

// Arc volleys 1 to 5 are five separate rows, so each is scheduled, moved and drawn through its own
// constant.
void DrawBoss2ArcVolley1() { DrawSetDrops(kBoss2ArcVolley1); }
void SpawnBoss2ArcVolley1(int slot, int first) { SpawnSetDrop(kBoss2ArcVolley1, slot, first); }
void ScheduleBoss2ArcVolley1() { ScheduleSetDrops(kBoss2ArcVolley1); }
void MoveBoss2ArcVolley1() { MoveSetDrops(kBoss2ArcVolley1); }

void DrawBoss2ArcVolley2() { DrawSetDrops(kBoss2ArcVolley2); }
void SpawnBoss2ArcVolley2(int slot, int first) { SpawnSetDrop(kBoss2ArcVolley2, slot, first); }
void ScheduleBoss2ArcVolley2() { ScheduleSetDrops(kBoss2ArcVolley2); }
void MoveBoss2ArcVolley2() { MoveSetDrops(kBoss2ArcVolley2); }

void DrawBoss2ArcVolley3() { DrawSetDrops(kBoss2ArcVolley3); }
void SpawnBoss2ArcVolley3(int slot, int first) { SpawnSetDrop(kBoss2ArcVolley3, slot, first); }
void ScheduleBoss2ArcVolley3() { ScheduleSetDrops(kBoss2ArcVolley3); }
void MoveBoss2ArcVolley3() { MoveSetDrops(kBoss2ArcVolley3); }

void DrawBoss2ArcVolley4() { DrawSetDrops(kBoss2ArcVolley4); }
void SpawnBoss2ArcVolley4(int slot, int first) { SpawnSetDrop(kBoss2ArcVolley4, slot, first); }
void ScheduleBoss2ArcVolley4() { ScheduleSetDrops(kBoss2ArcVolley4); }
void MoveBoss2ArcVolley4() { MoveSetDrops(kBoss2ArcVolley4); }

void DrawBoss2ArcVolley5() { DrawSetDrops(kBoss2ArcVolley5); }
void SpawnBoss2ArcVolley5(int slot, int first) { SpawnSetDrop(kBoss2ArcVolley5, slot, first); }
void ScheduleBoss2ArcVolley5() { ScheduleSetDrops(kBoss2ArcVolley5); }
void MoveBoss2ArcVolley5() { MoveSetDrops(kBoss2ArcVolley5); }

// The wide arc volleys close the list as a left and right pair, each with the same four operations
// as every other row here.
void DrawBoss2WideArcVolleyLeft() { DrawSetDrops(kBoss2WideArcVolleyLeft); }
void SpawnBoss2WideArcVolleyLeft(int slot, int first) { SpawnSetDrop(kBoss2WideArcVolleyLeft, slot, first); }
void ScheduleBoss2WideArcVolleyLeft() { ScheduleSetDrops(kBoss2WideArcVolleyLeft); }
void MoveBoss2WideArcVolleyLeft() { MoveSetDrops(kBoss2WideArcVolleyLeft); }

void DrawBoss2WideArcVolleyRight() { DrawSetDrops(kBoss2WideArcVolleyRight); }
void SpawnBoss2WideArcVolleyRight(int slot, int first) { SpawnSetDrop(kBoss2WideArcVolleyRight, slot, first); }
void ScheduleBoss2WideArcVolleyRight() { ScheduleSetDrops(kBoss2WideArcVolleyRight); }
void MoveBoss2WideArcVolleyRight() { MoveSetDrops(kBoss2WideArcVolleyRight); }
