/*
 * Binds the four falling-block rows from the header to the shared set-drop routines, giving each
 * block Draw, Spawn, Schedule and Move that pass its row unchanged. The functions hold no state:
 * position, fall, picture and rules all live in the rows, so a block is retuned there. Spawn
 * forwards slot and first untouched to SpawnSetDrop.
 */
#include "stages/stage5/boss5_blocks.h"

void DrawBoss5HeavyDropLeft() { DrawSetDrops(kBoss5HeavyDropLeft); }
void SpawnBoss5HeavyDropLeft(int slot, int first) { SpawnSetDrop(kBoss5HeavyDropLeft, slot, first); }
void ScheduleBoss5HeavyDropLeft() { ScheduleSetDrops(kBoss5HeavyDropLeft); }
void MoveBoss5HeavyDropLeft() { MoveSetDrops(kBoss5HeavyDropLeft); }

void DrawBoss5HeavyDropRight() { DrawSetDrops(kBoss5HeavyDropRight); }
void SpawnBoss5HeavyDropRight(int slot, int first) { SpawnSetDrop(kBoss5HeavyDropRight, slot, first); }
void ScheduleBoss5HeavyDropRight() { ScheduleSetDrops(kBoss5HeavyDropRight); }
void MoveBoss5HeavyDropRight() { MoveSetDrops(kBoss5HeavyDropRight); }

void DrawBoss5SlantDropLeft() { DrawSetDrops(kBoss5SlantDropLeft); }
void SpawnBoss5SlantDropLeft(int slot, int first) { SpawnSetDrop(kBoss5SlantDropLeft, slot, first); }
void ScheduleBoss5SlantDropLeft() { ScheduleSetDrops(kBoss5SlantDropLeft); }
void MoveBoss5SlantDropLeft() { MoveSetDrops(kBoss5SlantDropLeft); }

void DrawBoss5SlantDropRight() { DrawSetDrops(kBoss5SlantDropRight); }
void SpawnBoss5SlantDropRight(int slot, int first) { SpawnSetDrop(kBoss5SlantDropRight, slot, first); }
void ScheduleBoss5SlantDropRight() { ScheduleSetDrops(kBoss5SlantDropRight); }
void MoveBoss5SlantDropRight() { MoveSetDrops(kBoss5SlantDropRight); }
