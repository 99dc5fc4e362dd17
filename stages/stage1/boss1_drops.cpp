/*
 * Binds each of the boss's falling sets to the shared set-drop routines; the sets are defined as
 * constant SetDropGroup rows in boss1_drops.h. Every set gets Draw, Schedule and Move wrappers
 * that pass only its group. The nine sets other than the two five-shot arc volleys also get a
 * Spawn wrapper that forwards slot and first. Because a wrapper names nothing but its group, a new
 * set needs its row in the header and a copied block here.
 */
#include "stages/stage1/boss1_drops.h"

void DrawBoss1TwinDropNarrow() { DrawSetDrops(kBoss1TwinDropNarrow); }
// slot and first reach SpawnSetDrop unchanged; nothing here checks their range, so any bound on
// them belongs to the shared routine.
void SpawnBoss1TwinDropNarrow(int slot, int first) { SpawnSetDrop(kBoss1TwinDropNarrow, slot, first); }
void ScheduleBoss1TwinDropNarrow() { ScheduleSetDrops(kBoss1TwinDropNarrow); }
void MoveBoss1TwinDropNarrow() { MoveSetDrops(kBoss1TwinDropNarrow); }

void DrawBoss1SplitDrop() { DrawSetDrops(kBoss1SplitDrop); }
void SpawnBoss1SplitDrop(int slot, int first) { SpawnSetDrop(kBoss1SplitDrop, slot, first); }
void ScheduleBoss1SplitDrop() { ScheduleSetDrops(kBoss1SplitDrop); }
void MoveBoss1SplitDrop() { MoveSetDrops(kBoss1SplitDrop); }

// The inner and outer twin drops share their beat and fall speed, so their wrappers differ only in
// the group they pass.
void DrawBoss1TwinDropInner() { DrawSetDrops(kBoss1TwinDropInner); }
void SpawnBoss1TwinDropInner(int slot, int first) { SpawnSetDrop(kBoss1TwinDropInner, slot, first); }
void ScheduleBoss1TwinDropInner() { ScheduleSetDrops(kBoss1TwinDropInner); }
void MoveBoss1TwinDropInner() { MoveSetDrops(kBoss1TwinDropInner); }

void DrawBoss1TwinDropOuter() { DrawSetDrops(kBoss1TwinDropOuter); }
void SpawnBoss1TwinDropOuter(int slot, int first) { SpawnSetDrop(kBoss1TwinDropOuter, slot, first); }
void ScheduleBoss1TwinDropOuter() { ScheduleSetDrops(kBoss1TwinDropOuter); }
void MoveBoss1TwinDropOuter() { MoveSetDrops(kBoss1TwinDropOuter); }

// The left and right heavy drops each spawn a single block per key, from SetDrops<1> in the
// header.
void DrawBoss1HeavyDropLeft() { DrawSetDrops(kBoss1HeavyDropLeft); }
void SpawnBoss1HeavyDropLeft(int slot, int first) { SpawnSetDrop(kBoss1HeavyDropLeft, slot, first); }
void ScheduleBoss1HeavyDropLeft() { ScheduleSetDrops(kBoss1HeavyDropLeft); }
void MoveBoss1HeavyDropLeft() { MoveSetDrops(kBoss1HeavyDropLeft); }

void DrawBoss1HeavyDropRight() { DrawSetDrops(kBoss1HeavyDropRight); }
void SpawnBoss1HeavyDropRight(int slot, int first) { SpawnSetDrop(kBoss1HeavyDropRight, slot, first); }
void ScheduleBoss1HeavyDropRight() { ScheduleSetDrops(kBoss1HeavyDropRight); }
void MoveBoss1HeavyDropRight() { MoveSetDrops(kBoss1HeavyDropRight); }

// Each trio call handles three shots at once. The boss phase also moves this group a second time
// when kExtra holds.
void DrawBoss1TrioDropLeft() { DrawSetDrops(kBoss1TrioDropLeft); }
void SpawnBoss1TrioDropLeft(int slot, int first) { SpawnSetDrop(kBoss1TrioDropLeft, slot, first); }
void ScheduleBoss1TrioDropLeft() { ScheduleSetDrops(kBoss1TrioDropLeft); }
void MoveBoss1TrioDropLeft() { MoveSetDrops(kBoss1TrioDropLeft); }

void DrawBoss1TrioDropRight() { DrawSetDrops(kBoss1TrioDropRight); }
void SpawnBoss1TrioDropRight(int slot, int first) { SpawnSetDrop(kBoss1TrioDropRight, slot, first); }
void ScheduleBoss1TrioDropRight() { ScheduleSetDrops(kBoss1TrioDropRight); }
void MoveBoss1TrioDropRight() { MoveSetDrops(kBoss1TrioDropRight); }

void DrawBoss1ArcVolley() { DrawSetDrops(kBoss1ArcVolley); }
void SpawnBoss1ArcVolley(int slot, int first) { SpawnSetDrop(kBoss1ArcVolley, slot, first); }
void ScheduleBoss1ArcVolley() { ScheduleSetDrops(kBoss1ArcVolley); }
void MoveBoss1ArcVolley() { MoveSetDrops(kBoss1ArcVolley); }

// The left and right five-shot volleys start 60 either side of 210, at 150 and 270, and otherwise
// share keys, drift and picture.
void DrawBoss1ArcVolleyLeft() { DrawSetDrops(kBoss1ArcVolleyLeft); }
void ScheduleBoss1ArcVolleyLeft() { ScheduleSetDrops(kBoss1ArcVolleyLeft); }
void MoveBoss1ArcVolleyLeft() { MoveSetDrops(kBoss1ArcVolleyLeft); }

void DrawBoss1ArcVolleyRight() { DrawSetDrops(kBoss1ArcVolleyRight); }
void ScheduleBoss1ArcVolleyRight() { ScheduleSetDrops(kBoss1ArcVolleyRight); }
void MoveBoss1ArcVolleyRight() { MoveSetDrops(kBoss1ArcVolleyRight); }
