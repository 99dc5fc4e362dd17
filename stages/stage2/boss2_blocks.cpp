/*
 * Gives each of the stage-2 boss's nine falling blocks its Draw, Spawn, Schedule and Move. Each is
 * a one-line forward to the shared set-drop routine with the block's constant row. The rows come
 * in three groups of one heavy drop and two slant drops (centre, left and right), and the
 * functions follow that order.
 */
#include "stages/stage2/boss2_blocks.h"

// Centre group: heavy drop 1 and slant drops 1 and 2 all hang from x 190. Spawn passes its slot
// and first value through unchanged.
void DrawBoss2HeavyDrop1() { DrawSetDrops(kBoss2HeavyDrop1); }
void SpawnBoss2HeavyDrop1(int slot, int first) { SpawnSetDrop(kBoss2HeavyDrop1, slot, first); }
void ScheduleBoss2HeavyDrop1() { ScheduleSetDrops(kBoss2HeavyDrop1); }
void MoveBoss2HeavyDrop1() { MoveSetDrops(kBoss2HeavyDrop1); }

void DrawBoss2SlantDrop1() { DrawSetDrops(kBoss2SlantDrop1); }
void SpawnBoss2SlantDrop1(int slot, int first) { SpawnSetDrop(kBoss2SlantDrop1, slot, first); }
void ScheduleBoss2SlantDrop1() { ScheduleSetDrops(kBoss2SlantDrop1); }
void MoveBoss2SlantDrop1() { MoveSetDrops(kBoss2SlantDrop1); }

void DrawBoss2SlantDrop2() { DrawSetDrops(kBoss2SlantDrop2); }
void SpawnBoss2SlantDrop2(int slot, int first) { SpawnSetDrop(kBoss2SlantDrop2, slot, first); }
void ScheduleBoss2SlantDrop2() { ScheduleSetDrops(kBoss2SlantDrop2); }
void MoveBoss2SlantDrop2() { MoveSetDrops(kBoss2SlantDrop2); }

// Left group at x 30: heavy drop 2 with slant drops 3 and 4.
void DrawBoss2HeavyDrop2() { DrawSetDrops(kBoss2HeavyDrop2); }
void SpawnBoss2HeavyDrop2(int slot, int first) { SpawnSetDrop(kBoss2HeavyDrop2, slot, first); }
void ScheduleBoss2HeavyDrop2() { ScheduleSetDrops(kBoss2HeavyDrop2); }
void MoveBoss2HeavyDrop2() { MoveSetDrops(kBoss2HeavyDrop2); }

void DrawBoss2SlantDrop3() { DrawSetDrops(kBoss2SlantDrop3); }
void SpawnBoss2SlantDrop3(int slot, int first) { SpawnSetDrop(kBoss2SlantDrop3, slot, first); }
void ScheduleBoss2SlantDrop3() { ScheduleSetDrops(kBoss2SlantDrop3); }
void MoveBoss2SlantDrop3() { MoveSetDrops(kBoss2SlantDrop3); }

void DrawBoss2SlantDrop4() { DrawSetDrops(kBoss2SlantDrop4); }
void SpawnBoss2SlantDrop4(int slot, int first) { SpawnSetDrop(kBoss2SlantDrop4, slot, first); }
void ScheduleBoss2SlantDrop4() { ScheduleSetDrops(kBoss2SlantDrop4); }
void MoveBoss2SlantDrop4() { MoveSetDrops(kBoss2SlantDrop4); }

// Right group at x 410: heavy drop 3 with slant drops 5 and 6, which repeat the left group's
// pictures.
void DrawBoss2HeavyDrop3() { DrawSetDrops(kBoss2HeavyDrop3); }
void SpawnBoss2HeavyDrop3(int slot, int first) { SpawnSetDrop(kBoss2HeavyDrop3, slot, first); }
void ScheduleBoss2HeavyDrop3() { ScheduleSetDrops(kBoss2HeavyDrop3); }
void MoveBoss2HeavyDrop3() { MoveSetDrops(kBoss2HeavyDrop3); }

void DrawBoss2SlantDrop5() { DrawSetDrops(kBoss2SlantDrop5); }
void SpawnBoss2SlantDrop5(int slot, int first) { SpawnSetDrop(kBoss2SlantDrop5, slot, first); }
void ScheduleBoss2SlantDrop5() { ScheduleSetDrops(kBoss2SlantDrop5); }
void MoveBoss2SlantDrop5() { MoveSetDrops(kBoss2SlantDrop5); }

void DrawBoss2SlantDrop6() { DrawSetDrops(kBoss2SlantDrop6); }
void SpawnBoss2SlantDrop6(int slot, int first) { SpawnSetDrop(kBoss2SlantDrop6, slot, first); }
void ScheduleBoss2SlantDrop6() { ScheduleSetDrops(kBoss2SlantDrop6); }
void MoveBoss2SlantDrop6() { MoveSetDrops(kBoss2SlantDrop6); }
